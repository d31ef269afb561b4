#pragma once

#include "common/stamp_card/stamp_card_window.h"
#include "content/download/melody_downloader.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// The buttons under the card in song selection: fetch lost reward songs again, listen to the rewards, and read about
/// stamps.
class MelodySelectStampCardFooter : public FooterInputUserInterfaceBase {
 public:
  static MelodySelectStampCardFooter& Build(Node& node);

  void SetElementActions(Action onClose) override;

 private:
  enum Element : std::size_t { RestoreElement = 1, AuditionElement, AboutStampElement };

  struct LostSong {
    ReplacedStampMelodyMusicPack pack;
    bool isAlreadyOwned = false;
  };

  void RestoreStampMelodies();
  Task<> ReplacedStampDownload();
  void StampDownloadRequest(const ReplacedStampMelodyMusicPack& pack);
  static void SaveStamp(const LostSong& song);

  Ref<MelodyDownloader> _downloader;
  std::vector<LostSong> _lostSongs;  // Those of this restore that have yet to arrive, in order.
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
