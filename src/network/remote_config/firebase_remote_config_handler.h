#pragma once

#include <string>

#include "framework/namespaces.h"

namespace KELMO_APP::Firebase::RemoteConfig {

/// The values that tune the adverts. A "Freq" is a daily limit, a "Percentage" a chance.
enum class RemoteConfigType {
  AdClearPostrollPercentage,
  AdClearPostrollFreq,
  AdRetryPostrollPercentag,
  AdRetryPostrollFreq,
  AdRewardDisableRejectCount,
  AdRewardReenablePlayCount,
  AdRewardBonusStampFreq,
  AdRewardBoostEnabled,
  AdRewardBoostFreq,
  AdRewardBoostPercentage,
  AdRewardChanceEnabled,
  AdRewardChanceFreq,
  AdRewardChancePercentage,
  AdRewardCheerFreq,
  AdRewardCheerRequirement,
  AdRewardBonusEnabled,
  AdRewardBonusPercentage,
  AdRewardCollaboBonusCount,
  AdRewardCollaboAlwaysFreq,
  AdRewardCollaboSpecialPercentage,
  AdRewardCollaboJustPercentage,
  AdRewardCollaboJustBorderPoint,
  AdRewardCollaboJustPoint,
  AdRewardCollaboBuffFreq,
  AdRewardCollaboBuffPercentage,
  AdRewardCollaboNearPercentage,
  AdRewardCollaboNearRequired,
  AdRewardCollaboMissPercentage,
  AdRewardCollaboMissCount,
  AdRewardCollaboDisableRejectCount,
  AdRewardCollaboReenablePlayCount,
  AdRewardCollaboPriority,
};

struct FirebaseRemoteConfigDefine {
  static constexpr const char* TrueString = "1";
  static constexpr const char* FalseString = "0";
};

/// Reads the values that can change without an update of the game. Until a fetch has succeeded, defaults answer.
struct FirebaseRemoteConfigHandler {
  static void SetRemoteConfigDefault();
  /// Fetches in the background and activates what comes. A failure silently keeps the values as they are.
  static Handle RemoteConfigFetchDataAsync();

  /// In decimal; "1" or "0" for a flag.
  static std::string GetFirebaseRemoteConfig(RemoteConfigType type);
  /// The same value as a number, held within the range of an int.
  static int GetInt(RemoteConfigType type);
  /// What the service calls the value.
  static std::string KeyOf(RemoteConfigType type);
};

}  // namespace KELMO_APP::Firebase::RemoteConfig
