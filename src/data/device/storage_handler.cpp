#include "data/device/storage_handler.h"

#include "platform/storage.h"

namespace KELMO_APP::Contents::Device {

std::filesystem::path StorageHandler::ContentPath() { return platform::Storage::Current().FilesDirectory(); }

void StorageHandler::Cleanup() {
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath())) {
    const auto extension = entry.path().extension();
    const bool isPicture = extension == ".png" || extension == ".jpg" || extension == ".jpeg";
    if (isPicture && entry.is_regular_file()) platform::Storage::Current().Remove(entry.path());
  }
}

std::int64_t StorageSizeChecker::GetAvailableStorageSizeOfMegabytes() {
  return platform::Storage::Current().AvailableBytes() / Megabytes;
}

}  // namespace KELMO_APP::Contents::Device
