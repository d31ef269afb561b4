/*
 * Turns the server's answer into a stamp card that can be queried, and renews the device's advert
 * counters as time passes. The two halves meet in the constructor, which derives the card's state
 * from its pages and stores it in the saved record. That state lasts until another answer changes
 * it or the daily reset clears it.
 */
#include <algorithm>

#include "data/save/side_files.h"
#include "data/stamp/stamp_card_property.h"
#include "data/stamp/stamp_card_record_property.h"
#include "data/user/counters.h"
#include "data/user/daily_reset.h"
#include "network/api/stamp_card/stamp_card_entries.h"

namespace KELMO_APP::Contents::User {
namespace {

constexpr std::chrono::hours BonusWindow{24};

bool IsFull(const StampCardElement& page) { return page.Count == page.Max; }

StampMethod StateOf(const StampCardProperty& card) {
  if (card.IsClose()) return StampMethod::Close;
  return card.CanDownload() ? StampMethod::Complete : StampMethod::Normal;
}

}  // namespace

StampCardProperty::StampCardProperty(const GetStampCardEntry& entry)
    : StampId(entry.sid), IsDownload(entry.IsDownloaded()), EndDate(entry.end_date) {
  // A negative count is raised to 0, since `take` must not be given less. A count beyond the list
  // just takes the whole list.
  for (const auto& page : entry.card | std::views::take(std::max(entry.card_count, 0))) {
    Cards.push_back({page.maxnum, page.totalnum, page.dl == 1, page.bgimg, page.flavor});
  }
  if (StampId.empty()) return;

  const StampMethod state = StateOf(*this);
  // `exchange` hands back the old state, so the file is written only when the state changes.
  if (std::exchange(SaveStampRecord::Property()._stampMethod, state) != state) SaveStampRecord::Instance().Save();
}

bool StampCardProperty::CanDownload() const {
  if (StampId.empty()) return false;
  const auto isWaiting = [](const StampCardElement& page) { return IsFull(page) && !page.IsDownload; };
  return std::ranges::any_of(Cards, isWaiting) || (IsCompletedBonus() && !IsDownload);
}

bool StampCardProperty::CanGetStamp() const {
  return !StampId.empty() && std::ranges::any_of(Cards, [](const auto& page) { return page.Count < page.Max; });
}

int StampCardProperty::GetStampCardIndex() const {
  return static_cast<int>(std::ranges::find_if_not(Cards, &StampCardElement::IsDownload) - Cards.begin());
}

int StampCardProperty::GetAdStampCardIndex() const {
  return static_cast<int>(std::ranges::find_if_not(Cards, IsFull) - Cards.begin());
}

std::optional<StampCardElement> StampCardProperty::GetStampCard() const {
  if (Cards.empty()) return std::nullopt;
  // With three full pages the index is 3, and min(3, 2) picks the last page.
  return Cards[std::min(GetAdStampCardIndex(), CardCount() - 1)];
}

bool StampCardProperty::IsUpdateStampCardInformation() const {
  return StampId.empty() || StringAndDateConverter::Convert(EndDate) <= AbsoluteTimer::GetCurrentTime();
}

void StampCardRecordProperty::OnRead() {
  ClampCounters(*this);
  // `ClampCounters` touches just the `int` fields, so the enum needs its own range check.
  _stampMethod = std::clamp(_stampMethod, StampMethod::Normal, StampMethod::Close);
}

void StampCardRecordProperty::CheckDateUpdate() {
  if (CanUpdateBonus()) SaveStampRecord::Instance().Save();
  ResetCounter();
}

bool StampCardRecordProperty::CanUpdateBonus() {
  // A new window starts at the time of this call, not at the end of the old one: begun at 10:00
  // and checked at 15:00 the next day, it restarts at 15:00.
  if (AbsoluteTimer::GetElapsedTime(StringAndDateConverter::Convert(_bonusExpireDate)) < BonusWindow) return false;
  _bonusExpireDate = StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime());
  _bonusCounter = 0;
  return true;
}

void StampCardRecordProperty::ResetCounter() {
  if (!TakeDailyReset(_resetDate)) return;
  _retryPostrollCounter = _clearPostrollCounter = _boostCounter = 0;
  _adRewardCheerFreq = _adRewardCheerRequirement = _adRewardChanceFreq = 0;
  _stampMethod = StampMethod::Normal;
}

}  // namespace KELMO_APP::Contents::User
