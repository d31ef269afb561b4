/*
 * Takes one prize through a size query, a download, its recording and an offer to equip it.
 * Receive runs these steps in order in one coroutine, so an error from Download ends the run
 * before Record changes anything. The prize record is shared with the hub's lists, and the flag
 * set in Record is therefore seen there too.
 */
#include "hub/my_page/get_prize_handler.h"

#include "common/prize/prize_kind.h"
#include "content/prize/prize_cache.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"

namespace KELMO_APP::Scene::MyPage {

using Common::PrizeKind;
using Prize::PrizeRef;

Task<> GetPrizeHandler::Receive(PrizeRef prize) {
  const auto size = co_await _downloader->AskSize(prize->Type);
  // Nothing has been shown or changed yet, so ending here needs no tidying up.
  if (!size) co_return;

  _downloader->Progress().Show();
  try {
    co_await Download(prize, *size);
  } catch (const Common::PrizeDownloadError& error) {
    // The progress display stays up behind the error and goes when the dialog is answered.
    DialogHandler::ShowOKErrorDialog(error.what(), Owned([this] { _downloader->Progress().Hide(); }));
    co_return;
  }
  Record(prize);
  // A kind with no setting to equip gives null here and skips the question.
  if (PrizeKind::Equipped(prize->Type)) co_await OfferToEquip(prize);
  _downloader->Progress().Hide();
}

Task<> GetPrizeHandler::Download(PrizeRef prize, std::string size) {
  const int prizeId = std::stoi(prize->Id);
  // A melody returns before the check against PrizeCache below.
  if (prize->Type == PrizeType::Melody) co_return co_await _downloader->DownloadMelody(prizeId);

  co_await _downloader->DownloadPrize(prizeId, prize->Type, std::move(size));
  if (prize->Type == PrizeType::Wallpaper) co_return;

  // Loading deletes an archive that cannot be read, which then must not pass for a prize.
  co_await PrizeCache::Instance().LoadPrizesAsync();
  if (!PrizeCache::Instance().HasPrize(prize->Id)) {
    throw Common::PrizeDownloadError(Common::PrizeDownloader::PrizeDownloadFailed);
  }
}

void GetPrizeHandler::Record(const PrizeRef& prize) {
  // Receiving a prize that is already flagged writes no save but still notifies subscribers.
  if (!prize->IsDownload) {
    UserInformation::PrizeProperty().AddCostumeId(prize->Id);
    UserInformation::PrizeProperty().DeleteDownloadFailedId(prize->Id);
    SaveData::Instance().Save(false);
  }
  // A wallpaper has left for the gallery, where the game cannot tell whether it is kept.
  if (prize->Type == PrizeType::Wallpaper) return;
  // The flag is set before the notification so that subscribers see the finished state.
  prize->IsDownload = true;
  _onDownload.OnNext(prize);
}

Task<> GetPrizeHandler::OfferToEquip(PrizeRef prize) {
  if (!co_await DialogHandler::AskYesNo("設定を行いますか？")) co_return;
  PrizeKind::Equip(prize->Type, prize->Id);
  if (prize->Type == PrizeType::Costume) co_await _performanceCharacterHandler->ChangeCostumeAsync(prize->Id);
}

}  // namespace KELMO_APP::Scene::MyPage
