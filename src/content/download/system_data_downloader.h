#pragma once

#include "content/song/kelmo_core_common_constant.h"

namespace KELMO_APP::Environment {

/// Copies the calibration song that comes with the game into the song folder, where it is read like any other.
class SystemDataDownloader : public Object {
 public:
  static constexpr const char* TimingAdjustmentMelodyId = KelmoCoreCommonConstant::TimingAdjustmentMelodyId;
  static constexpr char TimingAdjustmentStreamingAssetsPath[] = "Timing/tmap4.cpk";

  /// Does nothing when the song is there. After a failure it ends when the player has closed the error dialog.
  Task<> Download();
  bool IsDownloadError() const { return _isDownloadError; }

 private:
  bool _isDownloadError = false;
};

}  // namespace KELMO_APP::Environment
