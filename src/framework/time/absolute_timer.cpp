/*
 * Keeps one app-wide clock by storing the time at launch and adding the engine's running time on
 * each reading, so one of the two Update functions has to run before GetCurrentTime means
 * anything.
 */
#include "framework/time/absolute_timer.h"

#include "engine/core/app.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace KELMO_APP::Common::Utility::Timer {
namespace {

struct AppClock {
  DateTime timeAtLaunch;
  bool isSet = false;
};

TimeSpan SinceLaunch() { return platform::FromSeconds(engine::Time::RealTime()); }

// If 12:00:00 arrives 90 seconds after launch, 11:58:30 is stored; at 150 seconds the clock reads
// 12:01:00.
void SetClock(DateTime now) { engine::App::Get<AppClock>() = {.timeAtLaunch = now - SinceLaunch(), .isSet = true}; }

}  // namespace

bool AbsoluteTimer::IsServerConnected() { return engine::App::Get<AppClock>().isSet; }

void AbsoluteTimer::UpdateConnectServerTime(std::string_view datetime) {
  SetClock(StringAndDateConverter::Convert(datetime));
}

void AbsoluteTimer::UpdateConnectTerminalTime() { SetClock(platform::Clock::Current().LocalNow()); }

DateTime AbsoluteTimer::GetCurrentTime() { return engine::App::Get<AppClock>().timeAtLaunch + SinceLaunch(); }

TimeSpan AbsoluteTimer::GetElapsedTime(DateTime since) { return GetCurrentTime() - since; }

std::int64_t AbsoluteTimer::GetCurrentUnixTime() { return ConvertDateTime(GetCurrentTime()); }

// Takes the time as UTC+9, so it reverses ConvertUnixTime only on a device in that zone.
std::int64_t AbsoluteTimer::ConvertDateTime(DateTime time) { return time.ToUnixSeconds(UtcOffset); }

DateTime AbsoluteTimer::ConvertUnixTime(std::int64_t unixSeconds) {
  return platform::Clock::Current().ToLocal(unixSeconds).value();
}

std::string AbsoluteTimer::GetEndDate() { return platform::Settings::Current().serviceEnd; }

bool AbsoluteTimer::IsEndDate() {
  const DateTime now = IsServerConnected() ? GetCurrentTime() : platform::Clock::Current().LocalNow();
  // The end moment itself already counts as passed.
  return StringAndDateConverter::Convert(GetEndDate()) <= now;
}

bool AbsoluteTimer::IsEnd() { return IsServerConnected() && IsEndDate(); }

}  // namespace KELMO_APP::Common::Utility::Timer
