#pragma once

#include "data/song/result_score_parameter.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/stamp_card/stamp_card_requests.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// Collects the stamps that a play has earned, and keeps count of them.
struct PlayStamp {
  /// Nothing without an answer. Stamps that come are counted and reported; when none do, the stored card is brought in
  /// line with the server's.
  static Task<std::optional<GetStampEntryBase>> Collect(ResultScoreParameter result, bool isBoosted);
  /// Adds the stamps to the player's total, and saves.
  static void Count(const GetStampEntryBase& entry);
  static void Report(const GetStampEntryBase& entry, FirebaseAnalyticsHandler::StampSourceType source);
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
