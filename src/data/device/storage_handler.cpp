/*
 * Finds the app's files directory, clears loose pictures out of it and decides whether a download
 * leaves enough room. The space check shows its own dialog when it refuses, so a caller has only
 * to stop.
 */
#include "data/device/storage_handler.h"

#include "framework/dialog/dialog_handler.h"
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

bool StorageSizeChecker::CanDownloadInStorage(std::int64_t assumedFileSize) {
  constexpr std::int64_t ReserveMegabytes = 500;
  // Both amounts are rounded down to whole megabytes, and exactly 500 left is enough: 600 free
  // passes for a download of 100.
  if (GetAvailableStorageSizeOfMegabytes() - assumedFileSize / Megabytes >= ReserveMegabytes) return true;
  DialogHandler::ShowOKDialog(
      "端末の空き容量が足りない為\n楽曲データをダウンロードする事が出来ません。\n"
      "端末の空き容量を調整してから\n再度ダウンロードして下さい。");
  return false;
}

}  // namespace KELMO_APP::Contents::Device
