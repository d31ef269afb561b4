#pragma once

#include "framework/time/string_and_date_converter.h"

namespace KELMO_APP::Common::Utility::Timer {

/// The app clock: the server's last word on the time, at UTC+9, plus the real time that has passed since. Changing the
/// device's date does not move it.
struct AbsoluteTimer {
  static constexpr TimeSpan UtcOffset = std::chrono::hours(9);

  /// Whether the clock has been set, from the server or from the device. Until then it counts from year 1.
  static bool IsServerConnected();
  /// Sets the clock from the `datetime` of a server-time answer.
  static void UpdateConnectServerTime(std::string_view datetime);
  /// Sets the clock from the device's, for want of a connection.
  static void UpdateConnectTerminalTime();

  static DateTime GetCurrentTime();
  static TimeSpan GetElapsedTime(DateTime since);
  static std::int64_t GetCurrentUnixTime();

  /// The Unix seconds of an app-clock time.
  static std::int64_t ConvertDateTime(DateTime time);
  /// That instant in the device's own time zone, not at UTC+9. Throws when it lies outside the calendar.
  static DateTime ConvertUnixTime(std::int64_t unixSeconds);

  /// When the service ends, as fourteen digits.
  static std::string GetEndDate();
  /// Whether that has passed; by the device's clock as long as the app clock is not set.
  static bool IsEndDate();
  /// Whether that has passed by the app clock; false as long as it is not set.
  static bool IsEnd();
};

}  // namespace KELMO_APP::Common::Utility::Timer

namespace KELMO_APP {
using Common::Utility::Timer::AbsoluteTimer;
}
