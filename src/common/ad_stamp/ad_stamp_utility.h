#pragma once

#include "network/adverts/admob_handler.h"

namespace KELMO_APP::Common::Admob {

/// Decides when to offer a stamp for watching an advert, and when to show an interstitial. The limits come from the
/// remote configuration and the counts from `SaveStampRecord`; nothing is saved unless it says so.
struct AdStampUtility {
  using StampType = AdmobConstant::StampType;

  /// A roll is below this, and passes when it does not exceed the configured percentage.
  static constexpr int probabilityLimit = 99;

  /// Whether the offer is due. The chance and the boost are forced, whatever the limits, when they would fill the page.
  static bool IsBonusStamp();
  static bool IsChanceStamp();
  static bool IsBoostStamp();
  static bool IsCheerStamp();
  static bool IsInterstitialClearStamp();
  static bool IsInterstitialRetryStamp();

  static bool IsAdRewardBonusEnabled();
  static bool IsAdRewardChanceEnabled();
  static bool IsAdRewardBoostEnabled();

  /// Whether the offer was declined so often that it is suspended.
  static bool IsNoselecOver(StampType type);
  /// False while the player's refusals suspend the offer. Lifts a suspension that has lasted enough plays.
  static bool IsNoselectReward(StampType type);
  /// Counts a play towards the end of every suspension, and saves.
  static void NoselectPlayMalodyAddition();
  /// Starts a new run of failures once the last has earned its cheer.
  static void CheerReset();
  /// Books an advert that the last run left unfinished as declined, and saves.
  static void AdReadError();

  /// False when one stamp would fill the page.
  static bool IsBoostStampJudgmentRemaining();
  static int RandomMake(int limit) { return Random::Range(0, limit); }
};

}  // namespace KELMO_APP::Common::Admob
