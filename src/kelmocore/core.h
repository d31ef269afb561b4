#pragma once

#include <functional>
#include <memory>

#include "kelmocore/chart.h"
#include "kelmocore/records.h"

namespace kelmocore {

class Performance;

/// Plays a single chart. Fed with the time and the drum's hits, it works out the judgements, the score and
/// the notes to draw. The calls are listed in calling order; without a chart they give zeros.
class Core {
 public:
  Core();
  ~Core();

  /// Starts afresh on course 0 to 3, which sets the judgement windows and the gauge.
  void CreateCore(int course);
  /// Copies a compiled chart. Throws FormatError if it is malformed.
  void SetCodeData(int size, const void* data);
  /// Readies the chart for play, as written.
  void SetBehavior();
  /// The callback runs inside UpdateCore, once for each judgement.
  void SetHitResult(std::function<void(HitResultParameter)> callback);
  /// Readies the chart for play under the options word. `random` gives 0 to 9, and is used during this call only.
  void SetOptions(int options, const std::function<int(int branchType)>& random);

  /// The note that an automatic drummer should strike in the step at this time, or None. It changes nothing.
  NoteType CheckNextNote(float timeMs) const;
  /// One step, with `InputType` bits. True from the end of the chart on.
  bool UpdateCore(int input, float timeMs);

  ScoreParameter GetScore() const;
  float GetTempo() const;
  void GetNoteArray(NoteDrawParameter* notes, int* size, int capacity) const;
  void GetNoteArrayExtra(NoteDrawParameter* notes, int* size, int capacity) const;
  /// The accuracy, in percent, that the next fork would go by.
  int GetBranchPoint() const;
  MusicScoreInfo GetInfo() const;

  void Destroy();

 private:
  int _course = 0;
  Chart _chart;
  std::function<void(HitResultParameter)> _onHit;
  std::shared_ptr<Performance> _performance;
};

}  // namespace kelmocore
