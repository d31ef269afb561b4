/*
 * Answers whether the gallery may be written to and whether a file fits, and words the failure.
 * The checks only return their result; a caller stores it with `SetErrorType`, and whoever shows
 * the message reads it back later.
 */
#include "content/download/wallpaper_download_checker.h"

#include "content/download/android_permission_dialog_handler.h"
#include "platform/device.h"
#include "platform/storage.h"

namespace KELMO_APP::Environment {
namespace {

using PermissionStatus = WallpaperDownloadChecker::PermissionStatus;

// One instance is shared through `App::Get`, and it reads `NotDetermined` until a status is
// stored.
struct LastCheck {
  PermissionStatus status = PermissionStatus::NotDetermined;
};

std::string MessageFor(PermissionStatus status, const char* otherwise) {
  switch (status) {
    case PermissionStatus::OverCapacity:
      return WallpaperDownloadChecker::CouldNotDownloadByOverCapacity;
    case PermissionStatus::NoExternalStorageOrNotPermitted:
      return WallpaperDownloadChecker::CouldNotDownloadByExternalStorage;
    default:
      return otherwise;
  }
}

}  // namespace

bool WallpaperDownloadChecker::IsCheckPermissionVersion() {
  const int apiLevel = platform::Device::Current().apiLevel;
  // Android asks for storage permission at run time from API level 23, and from 29 an app can add
  // its own pictures to the gallery without it.
  return apiLevel >= 23 && apiLevel <= 28;
}

PermissionStatus WallpaperDownloadChecker::PermissionCheck() {
  const platform::Device& device = platform::Device::Current();
  const bool isPermitted = !IsCheckPermissionVersion() ||
                           device.HasPermission(AndroidPermissionDialogHandler::ReadStorage) ||
                           device.HasPermission(AndroidPermissionDialogHandler::WriteStorage);
  return isPermitted ? PermissionStatus::Authorized : PermissionStatus::NoExternalStorageOrNotPermitted;
}

bool WallpaperDownloadChecker::IsDownloadableSize(std::int64_t fileSize) {
  constexpr std::int64_t megabyte = 1 << 20;
  const std::int64_t freeMegabytes = platform::Storage::Current().AvailableBytes() / megabyte;
  // Free space is rounded down to whole megabytes: 15.9 MB free counts as 15, so a file must be
  // smaller than 5 MB. At 10 MB or less even an empty file is refused.
  return (freeMegabytes - 10) * megabyte > fileSize;
}

PermissionStatus WallpaperDownloadChecker::ErrorType() { return App::Get<LastCheck>().status; }
void WallpaperDownloadChecker::SetErrorType(PermissionStatus status) { App::Get<LastCheck>().status = status; }

std::string WallpaperDownloadChecker::ErrorMessageSelect(PermissionStatus status) {
  return MessageFor(status, CouldNotDownloadByOtherReason);
}

std::string WallpaperDownloadChecker::EventErrorMessageSelect(PermissionStatus status) {
  return MessageFor(status, EventCouldNotDownloadByOtherReason);
}

}  // namespace KELMO_APP::Environment
