/*
 * Reads settings from a local JSON file and looks keys up through three layers of values. `Fetch`
 * only returns what it read; `Get` sees it once a caller has stored it in a layer.
 */
#include "platform/services/remote_config_service.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::optional<RemoteConfigService::Values> ReadValues(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // Without exceptions, a missing or malformed file yields a discarded value, which is not an
  // object.
  const auto document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;

  RemoteConfigService::Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) values[key] = value.get<bool>() ? 1 : 0;
    // Fractions, texts and nested values match neither test and are left out.
    if (value.is_number_integer()) values[key] = value.get<std::int64_t>();
  }
  return values;
}

}  // namespace

engine::Task<std::optional<RemoteConfigService::Values>> RemoteConfigService::Fetch() {
  co_await engine::NextFrame();
  co_return ReadValues(file);
}

std::int64_t RemoteConfigService::Get(const std::string& key) const {
  // Presence decides, not the value: an override of 0 hides an active 5.
  for (const Values* values : {&overrides, &active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return 0;
}

}  // namespace platform
