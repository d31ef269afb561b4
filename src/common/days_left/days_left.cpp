/*
 * Works out the days left until a date and writes them on the song badge and the event tag.
 */
#include "common/days_left/days_left.h"

#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Scene::MelodySelectV6::Parts {

int DaysUntil(std::string_view date) {
  const TimeSpan left = StringAndDateConverter::Convert(date) - AbsoluteTimer::GetCurrentTime();
  // The cast drops the part of a day and the 1 puts it back as a begun day: 2 days and 5 hours
  // give 3. Past dates are held at 1.
  return std::max(static_cast<int>(std::chrono::duration_cast<std::chrono::days>(left).count()) + 1, 1);
}

void DaysLeftOwner::SetDay(std::string_view date) {
  GetNode().SetActive(!date.empty());
  if (!date.empty()) _day->SetText(std::to_string(DaysUntil(date)));
}

void CollaboEventOwner::Show(std::string_view endDate, bool canPlay) {
  _prizeExchangePeriod->SetActive(!canPlay);
  _daysLeft->SetText(fmt::format("あと{}日", std::min(DaysUntil(endDate), MaxDays)));
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Parts
