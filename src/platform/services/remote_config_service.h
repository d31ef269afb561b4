#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/resources.h"

namespace platform {

/// The remote-configuration service. On the desktop it fetches from a local file: a JSON object of whole numbers and
/// flags. A flag reads as 1 or 0.
class RemoteConfigService : public engine::Object {
 public:
  using Values = std::map<std::string, std::int64_t>;

  /// Nothing when the file is missing or unusable.
  engine::Task<std::optional<Values>> Fetch();
  /// The first of `overrides`, `active` and `defaults` that has the key; else 0.
  std::int64_t Get(const std::string& key) const;

  std::filesystem::path file = engine::ProjectRoot() / "config/remote_config.json";
  Values defaults;
  Values active;
  Values overrides;  ///< For tests and the driver.
};

}  // namespace platform
