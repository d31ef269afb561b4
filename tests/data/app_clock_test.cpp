/*
 * Checks the app's clock, which starts from the server's time and runs on with the app's steps,
 * then the end of the service and the start of a login day. The order of calls matters, since each
 * clock setting replaces the last. The service test builds a bare App instead of using DataTest,
 * whose constructor would already have set the server's time.
 */
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

using AppClockTest = DataTest;

TEST_F(AppClockTest, RunsOnFromTheServersTimeWhateverTheDeviceSays) {
  platform::Clock::Current().SetUtcNow(DateTime(1999, 1, 1));
  platform::Clock::Current().SetUtcOffset(std::chrono::hours(-5));
  Pass(90.5);
  // The fixture starts at 12:00:00, and 90.5 seconds later the text shows 12:01:30 without the
  // fraction.
  EXPECT_EQ(StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime()), "20240101120130");
  // The server's time is read as UTC+9, so 12:01:30 is 03:01:30 UTC whatever the device's offset.
  // ConvertUnixTime does follow the device: zero at five hours behind UTC is 19:00 the day before.
  EXPECT_EQ(AbsoluteTimer::GetCurrentUnixTime(), 1'704'078'090);
  EXPECT_EQ(AbsoluteTimer::ConvertUnixTime(0), DateTime(1969, 12, 31, 19));

  // Text that is not in the fourteen-digit form sets this fixed date and does not throw.
  SetTime("2024-01-01");
  EXPECT_EQ(AbsoluteTimer::GetCurrentTime(), DateTime(2000, 1, 1, 1, 1, 1));
}

TEST(AppClock, TheServiceEndsOnlyOnceTheClockIsSet) {
  const App app;
  platform::Clock::Current().SetUtcOffset({});
  platform::Clock::Current().SetUtcNow(DateTime(2024, 3, 29, 15));
  EXPECT_EQ(AbsoluteTimer::GetCurrentTime(), DateTime());
  // Before a time is set the two checks differ: IsEndDate already holds, while IsEnd does not.
  EXPECT_TRUE(AbsoluteTimer::IsEndDate());
  EXPECT_FALSE(AbsoluteTimer::IsEnd());

  // One second before 15:00 the service still runs. The terminal's time, 15:00 as set above, then
  // ends it.
  AbsoluteTimer::UpdateConnectServerTime("20240329145959");
  EXPECT_FALSE(AbsoluteTimer::IsEndDate());
  AbsoluteTimer::UpdateConnectTerminalTime();
  EXPECT_TRUE(AbsoluteTimer::IsEnd());
}

TEST(LoginDay, BeginsAtFourInTheMorning) {
  // Each case gives the last check, the present time and whether a new login day has begun. A
  // check at 2:00 on the 10th belongs to the day that ends at 4:00, so 3:59 is still the same day.
  // The same day number a month later counts as new, and a clock that went back does not.
  const std::tuple<DateTime, DateTime, bool> cases[] = {
      {{2024, 1, 10, 2}, {2024, 1, 10, 4}, true},   {{2024, 1, 10, 2}, {2024, 1, 10, 3, 59}, false},
      {{2024, 1, 10, 2}, {2024, 1, 11, 3}, false},  {{2024, 1, 10, 2}, {2024, 1, 12, 0}, true},
      {{2024, 1, 10, 4}, {2024, 1, 10, 23}, false}, {{2024, 1, 31, 10}, {2024, 2, 1, 5}, true},
      {{2024, 1, 10, 9}, {2024, 2, 10, 9}, true},   {{2024, 2, 1, 9}, {2024, 1, 31, 9}, false},
  };
  for (const auto& [checked, now, passed] : cases) {
    // The present time is the first argument here, the reverse of the order in the cases.
    EXPECT_EQ(UserInformation::IsLoginTimePassed(now, checked), passed)
        << checked.Format("M/d H") << now.Format(" to M/d H");
  }
}

}  // namespace
}  // namespace KELMO_APP
