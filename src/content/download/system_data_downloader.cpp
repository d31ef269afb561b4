/*
 * Copies the bundled calibration song to the path that `MelodyCPKChecker` gives for it, and
 * reports a failure by flag and dialog.
 */
#include "content/download/system_data_downloader.h"

#include "content/archive/scan_progress.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "engine/archive/archive.h"
#include "framework/dialog/dialog_handler.h"
#include "platform/storage.h"

namespace KELMO_APP::Environment {
namespace {

/// A copy that is there is never made again, so nothing is written unless the source is a song archive.
bool TryCopySong(const std::filesystem::path& source, const std::filesystem::path& destination) try {
  if (!Archive(source).Contains(KelmoCoreCommonConstant::AttributeFileName)) return false;
  std::filesystem::create_directories(destination.parent_path());
  platform::Storage::Current().Write(destination, ReadFile(source));
  return true;
} catch (const std::runtime_error&) {
  // A folder that cannot be created ends here too, since `std::filesystem::filesystem_error`
  // derives from `std::runtime_error`. Exceptions of other types reach the caller.
  return false;
}

}  // namespace

Task<> SystemDataDownloader::Download() {
  // Cleared before the early return, so an earlier failure is not reported once the song is there.
  _isDownloadError = false;
  if (MelodyCPKChecker::IsExistCPK(TimingAdjustmentMelodyId)) co_return;
  _isDownloadError = !TryCopySong(Resources::PathOf(TimingAdjustmentStreamingAssetsPath),
                                  MelodyCPKChecker::GetFilePath(TimingAdjustmentMelodyId));
  ScanProgress::Close();
  if (_isDownloadError) {
    co_await DialogHandler::ShowOKErrorDialog("システムデータの読み込みに失敗しました。").DisplayWait();
  } else {
    SaveCacheData::Instance().Save();
  }
}

}  // namespace KELMO_APP::Environment
