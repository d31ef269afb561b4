#pragma once

#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Contents::User {

/// Whether the app clock has reached `resetDate`, which then moves on to the coming midnight.
inline bool TakeDailyReset(std::string& resetDate) {
  if (resetDate.empty()) resetDate = "20000101000000";
  const DateTime now = AbsoluteTimer::GetCurrentTime();
  if (now < StringAndDateConverter::Convert(resetDate)) return false;
  resetDate = StringAndDateConverter::Convert(now.Date() + std::chrono::days(1));
  return true;
}

}  // namespace KELMO_APP::Contents::User
