#pragma once

#include "common/dialogs/scene_panels.h"
#include "content/download/download_overlay.h"
#include "content/download/wallpaper_download_checker.h"
#include "data/song/prize_type.h"

namespace KELMO_APP::Scene::Common {

/// A prize could not be had. The message is worded for the player.
struct PrizeDownloadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Brings a prize that the player has won onto the device, for the hub and the exchange alike.
///
/// The downloads throw `PrizeDownloadError`, or end as cancelled when the player has left for the title meanwhile.
class PrizeDownloader : public Component {
 public:
  static constexpr const char* PrizeDownloadFailed = WallpaperDownloadChecker::CouldNotDownloadByExternalStorage;

  /// The node should cover a canvas, in front of all else on it.
  static PrizeDownloader& Build(Node& node);

  /// The downloads fill it in; their caller shows and hides it. It holds back the back key too.
  DownloadOverlay& Progress() const { return *_progress; }

  /// The size to fetch: the player's choice for a wallpaper, empty for any other prize, nothing if the player declines.
  Task<std::optional<std::string>> AskSize(PrizeType type);
  /// Any prize but a song. After a wallpaper, a notice that it was saved is left open.
  Task<> DownloadPrize(int prizeId, PrizeType type, std::string size);
  /// A song that is the player's for good.
  Task<> DownloadMelody(int prizeId);
  /// A song whose address is known already, and which is the player's until `limit` unless that is empty.
  Task<> DownloadMelody(std::string melodyId, int fileSize, std::string limit, std::string url);

  /// For a request that brought no answer.
  [[noreturn]] static void Fail(const std::string& message);

 private:
  Task<> FetchMelody(std::string melodyId, int fileSize, std::string limit, std::string url);
  std::function<void(float)> ShowProgress() const;

  Ref<DownloadOverlay> _progress;
  Ref<Dialog::Prize::SizeSelectDialog> _sizeSelect;
};

}  // namespace KELMO_APP::Scene::Common
