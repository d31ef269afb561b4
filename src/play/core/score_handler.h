#pragma once

#include "data/song/result_score_parameter.h"
#include "play/core/kelmo_core_handler.h"

namespace KELMO_APP::Scene::MelodyPlay::Score {

/// Counts the judgements of a play, and makes its result.
class ScoreHandler : public Component {
 public:
  explicit ScoreHandler(const KelmoCoreHandler& kelmoCoreHandler);

  void Initialize() { _tally = {}; }
  /// `course` is the difficulty, 0 to 4.
  MelodyPlayResult::ResultScoreParameter GetResultParameter(std::string melodyName, int course, int options) const;

 private:
  void Count(const HitResultParameter& hit);

  MelodyPlayResult::ResultScoreParameter _tally;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Score
