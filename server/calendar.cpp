/*
 * Converts between Unix seconds and the days, months and rounds of UTC+9. A time is moved nine
 * hours ahead before it is divided into days, and the start of a day or month is moved back, so
 * that it is an ordinary instant again.
 */
#include "server/calendar.h"

#include <fmt/format.h>

#include <chrono>

namespace server {
namespace {

constexpr int64_t ZoneOffset = 9 * Hour;
constexpr int64_t LoginDayStart = 4 * Hour;

// Rounds down where plain division rounds towards zero: -1 over 86400 gives -1, not 0. The divisor
// must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

int64_t DayNumber(Instant time) { return FloorDivide(time + ZoneOffset, Day); }

std::chrono::year_month_day DateOf(Instant time) { return std::chrono::sys_days(std::chrono::days(DayNumber(time))); }

}  // namespace

std::string DateText(Instant time) {
  const int64_t seconds = time - StartOfDay(time);
  return fmt::format("{:06}{:02}{:02}{:02}{:02}", MonthOf(time), static_cast<unsigned>(DateOf(time).day()),
                     seconds / Hour, seconds / 60 % 60, seconds % 60);
}

Instant StartOfDay(Instant time) { return DayNumber(time) * Day - ZoneOffset; }

// Four hours are taken off first, so 03:59 still belongs to the day before.
int64_t LoginDay(Instant time) { return DayNumber(time - LoginDayStart); }

int MonthOf(Instant time) {
  const auto date = DateOf(time);
  return static_cast<int>(date.year()) * 100 + static_cast<int>(static_cast<unsigned>(date.month()));
}

Instant StartOfMonth(int month) {
  const std::chrono::sys_days first = std::chrono::year(month / 100) / (month % 100) / 1;
  return first.time_since_epoch().count() * Day - ZoneOffset;
}

// From 202311 to 202402: 12 + 2 - 11 = 3.
int MonthsBetween(int earlier, int later) { return (later / 100 - earlier / 100) * 12 + later % 100 - earlier % 100; }

Instant StartOfRound(Instant origin, int days, Instant now) {
  // With rounds of 7 days, day 10 after the origin gives day 7; a day before the origin gives -7.
  return origin + FloorDivide(now - origin, days * Day) * days * Day;
}

}  // namespace server
