#pragma once

#include <string>

#include "data/json/fields.h"
#include "framework/time/string_and_date_converter.h"

namespace KELMO_APP::Contents::User {

/// The state of the stamp card: `Complete` while a reward is waiting, `Close` once all are taken.
enum class StampMethod { Normal, Complete, Close };

/// The device's counts of stamp adverts and interstitials, kept by `SaveStampRecord`. There are four offers: boost
/// (before a play), chance (after a clear), cheer (after failures) and the start bonus.
struct StampCardRecordProperty {
  /// Call before reading the counters: starts a new bonus window and a new day when they are due.
  void CheckDateUpdate();
  /// Restarts the bonus window if it is 24 hours old, and says so.
  bool CanUpdateBonus();
  /// Clears the daily counters if midnight has passed. Does not save.
  void ResetCounter();

  // Today's.
  int _retryPostrollCounter = 0;
  int _clearPostrollCounter = 0;
  int _boostCounter = 0;
  int _adRewardCheerFreq = 0;
  int _adRewardCheerRequirement = 0;  ///< Failed plays in a row.
  int _adRewardChanceFreq = 0;
  StampMethod _stampMethod = StampMethod::Normal;
  std::string _resetDate;

  // Start bonuses in the 24 hours from `_bonusExpireDate`.
  int _bonusCounter = 0;
  std::string _bonusExpireDate{StringAndDateConverter::InitialDate};

  // Offers declined; enough of them suspend the offer.
  int _noSelectNumberBoost = 0;
  int _noSelectNumberChance = 0;
  int _noSelectNumberBonus = 0;
  int _noSelectNumberCheer = 0;

  // Plays while it is suspended; enough of them bring it back.
  int _noSelectNumberPlayMusicBoost = 0;
  int _noSelectNumberPlayMusicChance = 0;
  int _noSelectNumberPlayMusicBonus = 0;
  int _noSelectNumberPlayMusicCheer = 0;

  // Set from an advert's opening until its reward arrives.
  bool _isAdUnreadBonus = false;
  bool _isAdUnreadBoost = false;
  bool _isAdUnreadChance = false;
  bool _isAdUnreadCheer = false;

  int _clearCounter = 0;
  bool _isBoostStamp = false;  ///< The coming play earns a boost stamp.

  JSON_FIELDS(StampCardRecordProperty, _retryPostrollCounter, _clearPostrollCounter, _boostCounter, _bonusCounter,
              _bonusExpireDate, _adRewardCheerFreq, _adRewardCheerRequirement, _adRewardChanceFreq,
              _noSelectNumberBoost, _noSelectNumberChance, _noSelectNumberBonus, _noSelectNumberCheer,
              _noSelectNumberPlayMusicBoost, _noSelectNumberPlayMusicChance, _noSelectNumberPlayMusicBonus,
              _noSelectNumberPlayMusicCheer, _clearCounter, _isBoostStamp, _resetDate, _isAdUnreadBonus,
              _isAdUnreadBoost, _isAdUnreadChance, _isAdUnreadCheer, _stampMethod)
  void OnRead();

  // Not stored: the offer is made whatever the limits, because the page is nearly full.
  bool _isForcedChanceStamp = false;
  bool _isForcedBoostStamp = false;
};

}  // namespace KELMO_APP::Contents::User
