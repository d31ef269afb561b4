/*
 * Takes one prize through payment and download, on separate paths for songs and for other kinds.
 * The caller hears of the new points through the callback before the download begins, so a failure
 * after that leaves a prize that is already paid for. Both paths end in WithProgress, which wraps
 * the transfer in the progress display.
 */
#include "hub/exchange/event_prize_download_handler.h"

#include "content/download/android_permission_dialog_handler.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::PointPrizeExchange {
namespace {

using Common::PrizeDownloader;

/// Asked before the exchange, so that no points go on a wallpaper that cannot be saved.
Task<> RequireGallery() {
  co_await AndroidPermissionDialogHandler::ShowWriteStorageDialog();
  const auto status = WallpaperDownloadChecker::PermissionCheck();
  WallpaperDownloadChecker::SetErrorType(status);
  if (status != WallpaperDownloadChecker::PermissionStatus::Authorized) {
    PrizeDownloader::Fail(
        "ダウンロードできませんでした。\n\nストレージへの許可や\nＳＤカードが挿入されているか\nご確認ください。");
  }
}

}  // namespace

Task<> EventPrizeDownloadHandler::Download(std::string eventId, EventPrizeData prize, OnExchanged onExchanged) {
  // Not a coroutine itself: it moves its arguments into the chosen one, whose parameters are held
  // by value and so last across every wait.
  if (PrizeType(prize.Type) == PrizeType::Melody) {
    return DownloadMelody(std::move(eventId), prize.Id, std::move(onExchanged));
  }
  return DownloadPrize(std::move(eventId), std::move(prize), std::move(onExchanged));
}

Task<> EventPrizeDownloadHandler::DownloadPrize(std::string eventId, EventPrizeData prize, OnExchanged onExchanged) {
  const auto type = PrizeType(prize.Type);
  const bool isNew = !prize.IsExchanged;
  if (isNew) {
    if (type == PrizeType::Wallpaper) co_await RequireGallery();
    const auto answer = co_await NetworkConnecter::Instance().Send(GetEventPrizeRequest(eventId, prize.Id));
    // Fail has to throw, as the answer is dereferenced on the next line.
    if (!answer || !answer->IsRequestSuccess()) PrizeDownloader::Fail(OfflineMessageLibrary::CouldNotDownload);
    onExchanged(answer->Entry().point, "");
  }

  const auto size = co_await _downloader->AskSize(type);
  // The exchange has gone through by now, so this ends normally and the caller carries on as after
  // a download. The prize can be fetched later without another payment.
  if (!size) co_return;
  co_await WithProgress(_downloader->DownloadPrize(prize.Id, type, *size));
  if (isNew && type != PrizeType::Wallpaper) UserInformation::PrizeProperty().AddCostumeId(std::to_string(prize.Id));
}

Task<> EventPrizeDownloadHandler::DownloadMelody(std::string eventId, int prizeId, OnExchanged onExchanged) {
  // Sent for a song the player already has as well, because the entry brings the address, size and
  // time limit that the download needs.
  const auto answer = co_await NetworkConnecter::Instance().Send(GetEventMelodyRequest(eventId, prizeId));
  if (!answer || !answer->IsRequestSuccess()) PrizeDownloader::Fail(OfflineMessageLibrary::CouldNotMelodyDownload);
  const GetEventMelodyEntry& song = answer->Entry();
  onExchanged(song.point, song.datetime);
  co_await WithProgress(_downloader->DownloadMelody(song.id, song.file_size, song.datetime, song.url));
}

Task<> EventPrizeDownloadHandler::WithProgress(Task<> download) {
  _downloader->Progress().Show();
  // A failed download hides the progress at once and passes the error on, so that the caller's
  // message is not shown along with it. After a success the display stays until the wait for
  // dialogs is over.
  try {
    co_await download;
  } catch (const Common::PrizeDownloadError&) {
    _downloader->Progress().Hide();
    throw;
  }
  co_await NoticeDialogDriver::Instance().DisplayWait();
  _downloader->Progress().Hide();
}

}  // namespace KELMO_APP::Scene::PointPrizeExchange
