#pragma once

#include <cstdint>

namespace KELMO_APP::Environment {

struct SaveVersionMigrator {
  /// Raises the record in memory to `version` from the one before.
  static void VersionUp(std::uint32_t version);
};

}  // namespace KELMO_APP::Environment
