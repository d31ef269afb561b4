#pragma once

#include <cstdint>
#include <string>

namespace server {

/// Unix seconds. Every date that the server speaks of is in UTC+9.
using Instant = int64_t;

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;

/// "yyyyMMddHHmmss".
std::string DateText(Instant time);
Instant StartOfDay(Instant time);
/// A number that rises by one every day at 04:00.
int64_t LoginDay(Instant time);

/// The month as the number yyyymm.
int MonthOf(Instant time);
Instant StartOfMonth(int month);
int MonthsBetween(int earlier, int later);

/// The start of the round that `now` lies in, when rounds of `days` days follow each other from `origin`.
Instant StartOfRound(Instant origin, int days, Instant now);

}  // namespace server
