#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kelmocore/chart.h"
#include "kelmocore/tally.h"

namespace kelmocore {

/// One play of one chart. A step looks only at the notes near the present, and allocates nothing.
class Performance {
 public:
  Performance(Chart chart, int course);

  /// Moves on to `time` (never back) and strikes; the judgements stay valid until the next step.
  std::span<const HitResultParameter> Step(int input, float time);

  bool HasEnded() const { return _hasEnded; }
  NoteType NextNote(float time) const;
  ScoreParameter Score() const;
  int Accuracy() const { return _tally.Accuracy(); }
  float Tempo() const { return _chart.passages[_passage].tempo; }
  MusicScoreInfo Info() const;

  /// Fills `out` with what is on the lane, earliest first, and returns how much that is.
  std::size_t ListNotes(std::span<NoteDrawParameter> out) const;

 private:
  struct Progress {
    NoteState state = NoteState::Idle;
    int hits = 0;
    float firstEntry = 0;  ///< When this note or any later one first scrolls into view.
  };

  /// A big note that was struck with one hand, waiting for the other.
  struct OwedBonus {
    bool isDon;
    float deadline;
    int points;
  };

  bool IsOnRoute(const Note& note) const;
  bool IsOpen(std::size_t index) const;
  float Position(const Note& note, float time) const { return (time - _time) * note.speed; }

  void SettleForks();
  void Expire(float time);
  void Strike(bool isDon, bool isStrong);
  std::optional<std::size_t> FindTarget(bool isDon) const;
  void StrikeNormal(std::size_t index, bool isStrong);
  void StrikeLong(std::size_t index, bool isStrong);
  void Report(std::size_t index, HitResultTypes result, int points, int bonus);

  Chart _chart;
  CourseRules _rules;
  Tally _tally;
  std::vector<Progress> _progress;
  std::vector<int> _routes;  ///< Of the forks settled so far.
  std::vector<HitResultParameter> _results;
  std::optional<OwedBonus> _owedBonus;
  float _time = 0;
  std::size_t _firstOpen = 0, _firstVisible = 0, _passage = 0;
  int _route = 0, _branchPattern = -1;
  bool _hasEnded = false;
};

}  // namespace kelmocore
