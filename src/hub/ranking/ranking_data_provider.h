#pragma once

#include "data/user/ranking_property.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Ranking {

using Month = std::chrono::year_month;

/// One course of one song in one month.
struct RankingQuery {
  RankingProperty::RankingRecordKey Key() const;
  RankingQuery PrevMonth() const { return {melodyId, difficulty, month - std::chrono::months(1)}; }

  std::string melodyId;
  MelodyDifficulty difficulty;
  Month month;
};

/// Answers from the player record's cache, asking the server first when that is stale.
struct RankingDataProvider {
  /// Nothing when the request was skipped and nothing is cached.
  static Task<std::optional<RankingScoreRecord>> GetRankingAsync(RankingQuery query);
  /// Nothing also for a month without a score.
  static Task<std::optional<GetHighScoreRecord>> GetHiScoreAsync(RankingQuery query);
};

}  // namespace KELMO_APP::Scene::Ranking
