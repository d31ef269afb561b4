#pragma once

#include <string>

#include "data/json/fields.h"

namespace KELMO_APP::Contents::User {

/// Today's event adverts by kind: offered (show), opened (click) and rewarded (complete). "Always" and "special" are
/// the stage map's; the rest are offered with a result.
struct DailyAdCounts {
  int _alwaysAdClickCount = 0;
  int _alwaysAdCompleteCount = 0;
  int _specialAdClickCount = 0;
  int _specialAdCompleteCount = 0;
  int _buffAdShowCount = 0;
  int _buffAdClickCount = 0;
  int _buffAdCompleteCount = 0;
  int _justAdShowCount = 0;
  int _justAdClickCount = 0;
  int _justAdCompleteCount = 0;
  int _nearAdShowCount = 0;
  int _nearAdClickCount = 0;
  int _nearAdCompleteCount = 0;
  int _missAdCompleteCount = 0;
  int _missAdShowCount = 0;
  int _missAdClickCount = 0;
  JSON_FIELDS(DailyAdCounts, _alwaysAdClickCount, _alwaysAdCompleteCount, _specialAdClickCount, _specialAdCompleteCount,
              _buffAdShowCount, _buffAdClickCount, _buffAdCompleteCount, _justAdShowCount, _justAdClickCount,
              _justAdCompleteCount, _nearAdShowCount, _nearAdClickCount, _nearAdCompleteCount, _missAdCompleteCount,
              _missAdShowCount, _missAdClickCount)
};

/// The device's counts of event adverts, kept by `SaveCollaboAdRecord`.
struct CollaboAdRecordProperty : DailyAdCounts {
  /// Call before reading the counters: saves, then starts a new day if one is due.
  void CheckDateUpdate();
  /// Clears the daily counters and saves, if midnight has passed.
  void ResetCounter();
  void DailyResetAdCount() { static_cast<DailyAdCounts&>(*this) = {}; }
  /// Today's rewarded adverts of all kinds.
  int GetTotalDailyAdCount() const;

  bool _isAdRewardCollaboRemain = true;    ///< The server still pays for adverts today.
  int _missAdRequiredCount = 0;            ///< Stages failed in a row.
  int _noSelectNumberCountResult = 0;      ///< Result offers declined; enough of them suspend the offers.
  int _noSelectNumberPlayMusicResult = 0;  ///< Results while they are suspended; enough of them bring them back.
  std::string _resetDate;
  JSON_FIELDS_AFTER(DailyAdCounts, CollaboAdRecordProperty, _isAdRewardCollaboRemain, _missAdRequiredCount,
                    _noSelectNumberCountResult, _noSelectNumberPlayMusicResult, _resetDate)
  void OnRead();
};

}  // namespace KELMO_APP::Contents::User
