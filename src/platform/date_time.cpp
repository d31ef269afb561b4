/*
 * Converts between calendar fields, text, Unix seconds and a tick count that starts at year 1.
 * Both the throwing constructor and the digit parser go through TryCreate, so they accept the same
 * dates. The field getters work the other way, splitting the ticks into a day and a time of day.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days DayAfterLast = chrono::year(10000) / 1 / 1;
// A default sys_days is 1970-01-01, which lies 719162 days after the first day.
constexpr DateTime UnixEpoch = DateTime() + (chrono::sys_days() - FirstDay);

chrono::sys_days DayOf(DateTime time) { return FirstDay + chrono::floor<chrono::days>(time - DateTime()); }

constexpr bool Within(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// An empty result tells Format that the letter is plain text.
std::optional<int> PartOf(DateTime time, char letter) {
  switch (letter) {
    case 'y':
      return time.Year();
    case 'M':
      return time.Month();
    case 'd':
      return time.Day();
    case 'H':
      return time.Hour();
    case 'm':
      return time.Minute();
    case 's':
      return time.Second();
    default:
      return std::nullopt;
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto time = TryCreate(year, month, day, hour, minute, second);
  if (!time) {
    throw std::invalid_argument(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  *this = *time;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
  // The ranges are checked first because chrono's month and day types hold only small numbers
  // reliably.
  if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
  if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Rejects days that the month lacks: 2023-02-29 passes the range checks but fails here.
  if (!date.ok()) return std::nullopt;
  return DateTime() + (chrono::sys_days(date) - FirstDay) + chrono::hours(hour) + chrono::minutes(minute) +
         chrono::seconds(second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view digits) {
  // With only digits let through, the subtraction of '0' below yields 0 to 9.
  if (digits.size() != 14 || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const auto pair = [&](std::size_t at) { return (digits[at] - '0') * 10 + (digits[at + 1] - '0'); };
  // The year comes from two pairs: "2024" gives 20 * 100 + 24.
  return TryCreate(pair(0) * 100 + pair(2), pair(4), pair(6), pair(8), pair(10), pair(12));
}

std::optional<DateTime> DateTime::TryFromUnixSeconds(std::int64_t seconds, TimeSpan utcOffset) {
  // The limits move with the offset: nine hours ahead of UTC, the calendar begins 32400 seconds
  // earlier in Unix time.
  const std::int64_t first = DateTime().ToUnixSeconds(utcOffset);
  const std::int64_t end = (DateTime() + (DayAfterLast - FirstDay)).ToUnixSeconds(utcOffset);
  // Tested in whole seconds before the conversion to ticks, which a huge input would overflow. The
  // end is the first second of year 10000, hence the minus one.
  if (!Within(seconds, first, end - 1)) return std::nullopt;
  return UnixEpoch + chrono::seconds(seconds) + utcOffset;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay() / chrono::hours(1)); }
// At 09:30:15 the division gives 570 whole minutes, and the remainder by 60 is 30.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

std::int64_t DateTime::ToUnixSeconds(TimeSpan utcOffset) const {
  // Floors instead of truncating, so half a second before the epoch gives -1, not 0.
  return chrono::floor<chrono::seconds>(*this - UnixEpoch - utcOffset).count();
}

DateTime DateTime::AddMonths(int months) const {
  chrono::year_month_day date = chrono::year_month_day(DayOf(*this)) + chrono::months(months);
  // Adding months leaves the day number alone, so 2024-01-31 plus one month is first February 31
  // and then becomes February 29.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  // Adds the difference in days, which preserves the time of day.
  return *this + (chrono::sys_days(date) - DayOf(*this));
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // The search gives npos when the run reaches the end, so the size caps it. A run has at least
    // one character, so the loop ends.
    const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    if (const auto part = PartOf(*this, pattern.front())) {
      const bool shortYear = pattern.substr(0, run) == "yy";
      // The run length is the minimum width: March is "3" for "M" and "03" for "MM". Only "yy"
      // cuts the year, 2024 to "24".
      text += fmt::format("{:0{}}", shortYear ? *part % 100 : *part, run);
    } else {
      // Bytes of multi-byte UTF-8 characters never equal the pattern letters, so Japanese text is
      // copied intact.
      text += pattern.substr(0, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace platform
