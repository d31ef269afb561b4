#pragma once

#include "common/character/menu_character.h"
#include "common/prize/prize_downloader.h"

namespace KELMO_APP::Scene::MyPage {
namespace Prize {

/// A prize that the player has won. The hub's lists share one record, so a download shows in all of them.
struct PrizeData {
  std::string Id;  ///< Empty for the entry that stands for the game's own costume, skin or theme.
  std::string Title;
  PrizeType Type = PrizeType::None;
  bool IsDownload = false;
};

using PrizeRef = std::shared_ptr<PrizeData>;
using Prizes = std::vector<PrizeRef>;

}  // namespace Prize

/// Receives a prize: downloads it, records it, and offers to equip it.
class GetPrizeHandler : public Component {
 public:
  GetPrizeHandler(Common::PrizeDownloader& downloader, MenuCharacter& character)
      : _downloader(downloader), _performanceCharacterHandler(character) {}

  /// Each prize that has arrived on the device and is ready for use.
  const Observable<Prize::PrizeRef>& OnDownload() const { return _onDownload; }

  void PrizeDownload(Prize::PrizeRef prize) { Start(Receive(std::move(prize))); }

 private:
  Task<> Receive(Prize::PrizeRef prize);
  Task<> Download(Prize::PrizeRef prize, std::string size);
  void Record(const Prize::PrizeRef& prize);
  Task<> OfferToEquip(Prize::PrizeRef prize);

  Ref<Common::PrizeDownloader> _downloader;
  Ref<MenuCharacter> _performanceCharacterHandler;
  Subject<Prize::PrizeRef> _onDownload;
};

}  // namespace KELMO_APP::Scene::MyPage
