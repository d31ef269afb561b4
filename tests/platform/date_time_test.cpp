/*
 * Checks the calendar arithmetic at the edges where rounding, narrowing or an overflow would show
 * first.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime().Format("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // The sum is 00:00:00.5 on the leap day; the format drops the half second.
  EXPECT_EQ((DateTime(2024, 2, 28, 23, 59, 59) + 1500ms).Format("yy年M月d日 H:mm:ss"), "24年2月29日 0:00:00");
  EXPECT_EQ(DateTime(2024, 3, 29).DayOfWeek(), 5);
}

TEST(DateTime, ParsesOnlyFourteenDigitsThatNameAMoment) {
  EXPECT_EQ(DateTime::TryParse("20240229235959"), DateTime(2024, 2, 29, 23, 59, 59));
  for (const char* text : {"", "20240229", "2024-02-29 1200", "20230229000000", "20241301000000", "20240101240000",
                           "00000101000000", "+2024010100000"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
  // 257 is 1 modulo 256, so a month narrowed to a byte before its check would pass as January.
  EXPECT_THROW(DateTime(2024, 257, 1), std::invalid_argument);
}

TEST(DateTime, ConvertsUnixSecondsWithinTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 2, 9).ToUnixSeconds(9h), 86400);
  // Rounds down, where truncation towards zero would give 0.
  EXPECT_EQ((DateTime(1970, 1, 1) - 1ms).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime::TryFromUnixSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
  // The last second of 9999 is itself accepted; one second of offset pushes it past the calendar.
  EXPECT_FALSE(DateTime::TryFromUnixSeconds(253'402'300'799, 1s));
  EXPECT_FALSE(DateTime::TryFromUnixSeconds(INT64_MIN));
}

TEST(DateTime, AddsMonthsWithoutSpillingIntoTheNext) {
  EXPECT_EQ(DateTime(2024, 3, 31, 12).AddMonths(-1), DateTime(2024, 2, 29, 12));
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
}

}  // namespace
}  // namespace platform
