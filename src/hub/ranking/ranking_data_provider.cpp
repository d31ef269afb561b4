/*
 * Serves rankings and the player's monthly high scores through the cache in UserInformation. Each
 * getter turns its query into a key, sends a request only if the cache wants an update for it, and
 * then answers from the cache. A failed request therefore falls back on whatever was stored
 * before.
 */
#include "hub/ranking/ranking_data_provider.h"

#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Ranking {

RankingProperty::RankingRecordKey RankingQuery::Key() const {
  // The month is padded to two digits: March 2024 gives "202403".
  return {melodyId, difficulty, fmt::format("{}{:02}", int(month.year()), unsigned(month.month()))};
}

Task<std::optional<RankingScoreRecord>> RankingDataProvider::GetRankingAsync(RankingQuery query) {
  RankingProperty& cache = UserInformation::RankingProperty();
  const auto key = query.Key();
  if (cache.IsUpdateRanking(key)) {
    const auto answer =
        co_await NetworkConnecter::Instance().Send(GetScoreRankingRequest(key.Date, key.MelodyId, key.Difficulty));
    if (answer) cache.SetRankingScore(key, answer->Entry().data, AbsoluteTimer::GetCurrentUnixTime());
  }
  co_return cache.GetRankingScore(key);
}

Task<std::optional<GetHighScoreRecord>> RankingDataProvider::GetHiScoreAsync(RankingQuery query) {
  RankingProperty& cache = UserInformation::RankingProperty();
  const auto key = query.Key();
  if (cache.IsUpdateMonthlyHighScore(key)) {
    const auto answer =
        co_await NetworkConnecter::Instance().Send(GetMonthlyHighScoreRequest(key.Date, key.MelodyId, key.Difficulty));
    if (answer) {
      const auto& records = answer->Entry().records;
      // An empty answer is stored too, with its time, so a month without a score counts as
      // answered and not as a failed request.
      cache.SetMonthlyHighScore(key, records.empty() ? std::nullopt : std::optional(records.front()),
                                AbsoluteTimer::GetCurrentUnixTime());
    }
  }
  co_return cache.GetMonthlyHighScore(key).value_or(MonthlyHighScoreRecord()).Record;
}

}  // namespace KELMO_APP::Scene::Ranking
