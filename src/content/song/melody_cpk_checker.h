#pragma once

#include <filesystem>
#include <string>

namespace KELMO_APP::Environment {

/// A song's archive as a file.
struct MelodyCPKChecker {
  /// Empty for an id that is not a plain file name.
  static std::filesystem::path GetFilePath(const std::string& melodyId);
  static bool IsExistCPK(const std::string& melodyId);
  /// Whether the archive is there and has that length.
  static bool IsEnabledCPK(const std::string& melodyId, int fileSize);
  /// Whether it is there and has the length that the cache records.
  static bool IsEnabledCPK(const std::string& melodyId);
  static void DeleteMelody(const std::string& melodyId);
};

}  // namespace KELMO_APP::Environment
