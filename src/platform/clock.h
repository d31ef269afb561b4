#pragma once

#include "platform/date_time.h"

namespace platform {

/// The device's own date, time and time zone. It starts from the system's and runs on the engine's real time, so it
/// keeps pace with a game driven on virtual time.
class Clock {
 public:
  static Clock& Current();
  Clock();

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  /// What the device's clock shows at that instant; nothing when that lies outside the calendar.
  std::optional<DateTime> ToLocal(std::int64_t unixSeconds) const;

  /// Sets the clock, which runs on from there.
  void SetUtcNow(DateTime time);
  /// Replaces the system's time zone by one that is always this far ahead of UTC.
  void SetUtcOffset(TimeSpan offset) { _fixedOffset = offset; }

 private:
  TimeSpan UtcOffsetAt(std::int64_t unixSeconds) const;

  DateTime _utcAtLaunch;
  std::optional<TimeSpan> _fixedOffset;
};

}  // namespace platform
