#pragma once

#include <cstdint>
#include <filesystem>

namespace KELMO_APP::Contents::Device {

struct StorageHandler {
  /// The app's files directory, under which every save file and download lies.
  static std::filesystem::path ContentPath();
  /// Deletes the pictures that lie directly in it.
  static void Cleanup();
};

struct StorageSizeChecker {
  static constexpr std::int64_t Megabytes = 1024 * 1024;

  static std::int64_t GetAvailableStorageSizeOfMegabytes();
  /// Whether 500 MB would remain after a download of that many bytes. If not, the player is told.
  static bool CanDownloadInStorage(std::int64_t assumedFileSize);
};

}  // namespace KELMO_APP::Contents::Device
