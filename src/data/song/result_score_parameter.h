#pragma once

#include <string>

namespace KELMO_APP::Scene::MelodyPlayResult {

/// The outcome of one play, as the play scene hands it to a result scene.
struct ResultScoreParameter {
  std::string Name;  ///< The song's id.
  int Course = 0;    ///< A `MelodyDifficulty`.
  int Options = 0;
  int Score = 0;
  float Limit = 0;  ///< The soul gauge at the end.
  int Perfect = 0;
  int Good = 0;
  int Miss = 0;
  int MaxCombo = 0;
  int HitPercent = 0;
  int Barrage = 0;
  bool IsClear = false;
  bool IsFullCombo = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
