#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time in ticks of 100 ns. It mixes freely with `std::chrono::hours` and the like.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// What a wall clock shows, from year 1 to year 9999, in no particular time zone.
class DateTime {
 public:
  /// The earliest value, 0001-01-01 00:00:00, which also stands for "never".
  constexpr DateTime() = default;
  /// Throws `std::invalid_argument` when the calendar has no such moment.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Reads exactly fourteen digits, "yyyyMMddHHmmss".
  static std::optional<DateTime> TryParse(std::string_view digits);
  /// What a clock `utcOffset` ahead of UTC shows at that instant; nothing when that lies outside the calendar.
  static std::optional<DateTime> TryFromUnixSeconds(std::int64_t seconds, TimeSpan utcOffset = {});

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// The midnight that began this day.
  constexpr DateTime Date() const { return DateTime() + std::chrono::floor<std::chrono::days>(_sinceYearOne); }
  constexpr TimeSpan TimeOfDay() const { return *this - Date(); }
  constexpr std::int64_t Ticks() const { return _sinceYearOne.count(); }
  /// The instant at which a clock `utcOffset` ahead of UTC shows this, rounded towards the past.
  std::int64_t ToUnixSeconds(TimeSpan utcOffset = {}) const;

  /// Moves by whole months; the 31st becomes the last day of a shorter month.
  DateTime AddMonths(int months) const;

  /// Fills in the runs of y, M, d, H, m and s, each padded to its length: "yyyy/MM/dd HH:mm", "M月d日".
  std::string Format(std::string_view pattern) const;

  friend constexpr DateTime operator+(DateTime time, TimeSpan span) {
    time._sinceYearOne += span;
    return time;
  }
  friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return a._sinceYearOne - b._sinceYearOne; }
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

 private:
  TimeSpan _sinceYearOne{};
};

}  // namespace platform
