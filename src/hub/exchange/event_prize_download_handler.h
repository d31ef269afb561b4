#pragma once

#include "common/prize/prize_downloader.h"
#include "data/event/event_caches.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

/// Pays for a prize on the server, unless that was done before, and downloads it.
class EventPrizeDownloadHandler : public Component {
 public:
  /// Told the points that are left, and a song's time limit, as soon as the server has agreed.
  using OnExchanged = std::function<void(int point, std::string date)>;

  explicit EventPrizeDownloadHandler(Common::PrizeDownloader& downloader) : _downloader(downloader) {}

  /// Throws `PrizeDownloadError`. Declining to choose a wallpaper's size is no failure.
  Task<> Download(std::string eventId, EventPrizeData prize, OnExchanged onExchanged);

 private:
  Task<> DownloadPrize(std::string eventId, EventPrizeData prize, OnExchanged onExchanged);
  Task<> DownloadMelody(std::string eventId, int prizeId, OnExchanged onExchanged);
  Task<> WithProgress(Task<> download);

  Ref<Common::PrizeDownloader> _downloader;
};

}  // namespace KELMO_APP::Scene::PointPrizeExchange
