/*
 * Keeps the time as a stored base plus the engine's elapsed real time, so setting the clock only
 * moves the base.
 */
#include "platform/clock.h"

#include <ctime>

#include "engine/core/app.h"

namespace platform {

Clock& Clock::Current() { return engine::App::Get<Clock>(); }

Clock::Clock() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  SetUtcNow(DateTime(1970, 1, 1) + std::chrono::floor<TimeSpan>(sinceEpoch));
}

DateTime Clock::UtcNow() const { return _utcAtLaunch + FromSeconds(engine::Time::RealTime()); }

DateTime Clock::LocalNow() const {
  const DateTime now = UtcNow();
  return now + UtcOffsetAt(now.ToUnixSeconds());
}

std::optional<DateTime> Clock::ToLocal(std::int64_t unixSeconds) const {
  return DateTime::TryFromUnixSeconds(unixSeconds, UtcOffsetAt(unixSeconds));
}

// Setting 12:00:00 when the engine has run for 90 seconds stores 11:58:30, and UtcNow adds the 90
// seconds back.
void Clock::SetUtcNow(DateTime time) { _utcAtLaunch = time - FromSeconds(engine::Time::RealTime()); }

TimeSpan Clock::UtcOffsetAt(std::int64_t unixSeconds) const {
  if (_fixedOffset) return *_fixedOffset;
  const std::time_t instant = unixSeconds;
  std::tm local{};
  // The offset includes daylight saving at that instant; if the conversion fails, UTC is used.
  return std::chrono::seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform
