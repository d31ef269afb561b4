/*
 * Maps each config type to a service key and a built-in default through one table, and reads the
 * numbers from the remote config service. Defaults are copied into the service, a fetch replaces
 * its active values, and the getters share one read path that differs only in the form of the
 * result.
 */
#include "network/remote_config/firebase_remote_config_handler.h"

#include <limits>

#include "platform/services/remote_config_service.h"

namespace KELMO_APP::Firebase::RemoteConfig {
namespace {

struct Value {
  const char* key;
  int defaultValue;
  bool isFlag = false;
};

// A flag defaults to 0, which is off.
constexpr Value Flag(const char* key) { return {key, 0, true}; }

/// In the order of `RemoteConfigType`.
constexpr auto Values = std::to_array<Value>({
    {"ad_clear_postroll_percentage", 25},
    {"ad_clear_postroll_freq", 100},
    {"ad_retry_postroll_percentage", 10},
    {"ad_retry_postroll_freq", 100},
    {"ad_reward_disable_reject_count", 2},
    {"ad_reward_reenable_play_count", 9},
    {"ad_reward_bonus_stamp_freq", 1},
    Flag("ad_reward_boost_enabled"),
    {"ad_reward_boost_freq", 3},
    {"ad_reward_boost_percentage", 30},
    Flag("ad_reward_chance_enabled"),
    {"ad_reward_chance_freq", 3},
    {"ad_reward_chance_percentage", 30},
    {"ad_reward_cheer_freq", 2},
    {"ad_reward_cheer_requirement", 2},
    Flag("ad_reward_bonus_enabled"),
    {"ad_reward_bonus_stamp_percentage", 50},
    {"ad_reward_collabo_bonus_count", 6},
    {"ad_reward_collabo_always_freq", 10},
    {"ad_reward_collabo_special_percentage", 10},
    {"ad_reward_collabo_just_percentage", 100},
    {"ad_reward_collabo_just_border_point", 1000},
    {"ad_reward_collabo_just_point", 100},
    {"ad_reward_collabo_buff_freq", 3},
    {"ad_reward_collabo_buff_percentage", 30},
    {"ad_reward_collabo_near_percentage", 100},
    {"ad_reward_collabo_near_required", 80},
    {"ad_reward_collabo_miss_percentage", 100},
    {"ad_reward_collabo_miss_count", 3},
    {"ad_reward_collabo_disable_reject_count", 2},
    {"ad_reward_collabo_reenable_play_count", 9},
    {"ad_reward_collabo_priority", 1234},
});
// Checks the number of rows: the last type has index 31, so there must be 32. The order has to be
// kept by hand, since a row's position is its only link to its type.
static_assert(Values.size() == static_cast<std::size_t>(RemoteConfigType::AdRewardCollaboPriority) + 1);

// Throws std::out_of_range for a number beyond the table.
const Value& ValueOf(RemoteConfigType type) { return Values.at(static_cast<std::size_t>(type)); }

platform::RemoteConfigService& Service() { return App::Get<platform::RemoteConfigService>(); }

std::int64_t Read(RemoteConfigType type) {
  const std::int64_t number = Service().Get(ValueOf(type).key);
  // A flag is reduced to 0 or 1, so a stored 5 reads as 1. Other values pass unchanged.
  return ValueOf(type).isFlag ? number != 0 : number;
}

Task<> FetchAndActivate() {
  // The fetched set replaces the active one as a whole, and only once the fetch has returned a
  // result.
  if (auto fetched = co_await Service().Fetch()) Service().active = std::move(*fetched);
}

}  // namespace

void FirebaseRemoteConfigHandler::SetRemoteConfigDefault() {
  // Writes by key, so calling it again restores the same defaults.
  for (const Value& value : Values) Service().defaults[value.key] = value.defaultValue;
}

Handle FirebaseRemoteConfigHandler::RemoteConfigFetchDataAsync() { return Service().Start(FetchAndActivate()); }

std::string FirebaseRemoteConfigHandler::GetFirebaseRemoteConfig(RemoteConfigType type) {
  // The text keeps the full 64-bit number, without the limits that GetInt applies.
  return std::to_string(Read(type));
}

int FirebaseRemoteConfigHandler::GetInt(RemoteConfigType type) {
  using Limits = std::numeric_limits<int>;
  // Clamped while still 64 bits wide, because narrowing first would wrap. 3000000000 gives
  // 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(Read(type), Limits::min(), Limits::max()));
}

std::string FirebaseRemoteConfigHandler::KeyOf(RemoteConfigType type) { return ValueOf(type).key; }

}  // namespace KELMO_APP::Firebase::RemoteConfig
