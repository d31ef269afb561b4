/*
 * Adds up the day's rewarded adverts and starts the counters afresh when a daily reset is due.
 */
#include "data/event/collabo_ad_record_property.h"

#include "data/save/side_files.h"
#include "data/user/counters.h"
#include "data/user/daily_reset.h"

namespace KELMO_APP::Contents::User {

void CollaboAdRecordProperty::OnRead() { ClampCounters(*this); }

void CollaboAdRecordProperty::CheckDateUpdate() {
  SaveCollaboAdRecord::Instance().Save();
  ResetCounter();
}

void CollaboAdRecordProperty::ResetCounter() {
  if (!TakeDailyReset(_resetDate)) return;
  // The run of failed stages and the counts for declined offers lie outside DailyAdCounts, so they
  // carry over into the new day.
  DailyResetAdCount();
  _isAdRewardCollaboRemain = true;
  SaveCollaboAdRecord::Instance().Save();
}

int CollaboAdRecordProperty::GetTotalDailyAdCount() const {
  return _alwaysAdCompleteCount + _specialAdCompleteCount + _buffAdCompleteCount + _justAdCompleteCount +
         _nearAdCompleteCount + _missAdCompleteCount;
}

}  // namespace KELMO_APP::Contents::User
