#pragma once

#include "framework/namespaces.h"
#include "network/api/ranking/ranking_entries.h"

namespace KELMO_APP::Scene::Common::Score {

struct RegisterHighScoreUtility {
  using Scores = std::vector<Network::API::Ranking::ScoreParameter>;

  /// Hands over every best record: at once, or, when some had to be repaired, after the player has been told which.
  static void CheckRegisterHighScore(std::function<void(const Scores&)> onComplete);
  /// The first five, two to a line.
  static std::string ListTitles(const std::vector<std::string>& titles);
};

}  // namespace KELMO_APP::Scene::Common::Score
