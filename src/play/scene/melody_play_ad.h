#pragma once

#include "network/analytics/firebase_analytics_handler.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The interstitial advert before a restart or after a play that is left, and the analytics events of a play.
struct MelodyPlayAd {
  static bool IsInterstitialLottery();
  /// Loads one for later.
  static Task<> SetupAd();
  /// Ends when it is closed; at once when none is ready.
  static Task<> AdShow();

  // Event stages are not reported.
  static void MusicPlayStartEvent(const std::string& title, int difficulty, bool isEvent);
  static void MusicPlayRetryEvent(const std::string& title, int difficulty, bool isEvent);
  static void MusicPlayCompleteEvent(const std::string& title, int difficulty, bool isEvent);
};

}  // namespace KELMO_APP::Scene::MelodyPlay
