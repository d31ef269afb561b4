#pragma once

#include <cstdint>
#include <string>

namespace KELMO_APP::Environment {

/// Whether a picture can be saved to the gallery, and what to tell the player when it cannot.
struct WallpaperDownloadChecker {
  enum class PermissionStatus {
    NotDetermined,
    Restricted,
    Denied,
    Authorized,
    OverCapacity,
    NoExternalStorageOrNotPermitted,
  };

  static constexpr char CouldNotDownloadByOtherReason[] = "壁紙のダウンロードに失敗しました。";
  static constexpr char EventCouldNotDownloadByOtherReason[] = "ダウンロードに失敗しました。";
  static constexpr char CouldNotDownloadByOverCapacity[] =
      "ストレージの空き容量が不足しています。\n\n不要なデータを削除してください。";
  static constexpr char CouldNotDownloadByExternalStorage[] =
      "保存できませんでした。\n\nストレージへの許可や\nＳＤカードが挿入されているか\nご確認ください。";
  static constexpr char SavedToStorage[] = "壁紙をストレージに保存しました。";

  /// Whether this version of the system asks for a permission to use the gallery.
  static bool IsCheckPermissionVersion();
  static PermissionStatus PermissionCheck();
  /// Whether more than 10 MB would be left.
  static bool IsDownloadableSize(std::int64_t fileSize);

  /// The outcome of the last check, kept for whoever words the failure.
  static PermissionStatus ErrorType();
  static void SetErrorType(PermissionStatus status);
  static std::string ErrorMessageSelect(PermissionStatus status);
  static std::string EventErrorMessageSelect(PermissionStatus status);
};

}  // namespace KELMO_APP::Environment
