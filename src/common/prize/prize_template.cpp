/*
 * Assembles the downloader on a stretched node, with the size dialog and the progress overlay as
 * its children; the back key subscriber sits on the overlay's own node.
 */
#include "common/prize/prize_downloader.h"
#include "framework/input/back_key.h"

namespace KELMO_APP::Scene::Common {

PrizeDownloader& PrizeDownloader::Build(Node& node) {
  auto& downloader = node.Stretch().Add<PrizeDownloader>();
  downloader._sizeSelect = Instantiate(Dialog::Prize::SizeSelectDialog::Build, node, "SizeSelect");
  downloader._progress = Instantiate(DownloadOverlayTemplate, node, "DownloadProgress");
  downloader._progress->GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{});
  return downloader;
}

}  // namespace KELMO_APP::Scene::Common
