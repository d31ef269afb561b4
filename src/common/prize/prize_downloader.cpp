/*
 * Downloads prizes and songs in a fixed sequence: ask the server for the file's size, record that
 * size, ask for the address, then run an executor that reports to the progress overlay. A failing
 * step throws through Fail, so the steps after it do not run. Songs share a last stage that enters
 * them in the player's record once the archive has arrived, while wallpapers leave no size in the
 * save cache.
 */
#include "common/prize/prize_downloader.h"

#include "content/download/download_executor.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"
#include "network/api/prize/prize_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common {
namespace {

// Being noreturn, it lets the requests below read the answer right after their check.
[[noreturn]] void FailRequest(PrizeType type) {
  PrizeDownloader::Fail(NetworkConnecter::GetNetworkConnectErrorMessage(
      type == PrizeType::Melody ? OfflineMessageLibrary::CouldNotMelodyDownload
                                : OfflineMessageLibrary::CouldNotDownload));
}

Task<GetPrizeInformationEntry> RequestInformation(int prizeId, PrizeType type, std::string size) {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetPrizeInformationRequest(prizeId, type, size));
  if (!answer) FailRequest(type);
  co_return answer->Entry();
}

Task<std::string> RequestUrl(int prizeId, PrizeType type, std::string size) {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetPrizeRequest(prizeId, type, size, -1));
  // An answer with an empty address counts as a failure too, so the executors are not started
  // without one.
  if (!answer || answer->Entry().url.empty()) FailRequest(type);
  co_return answer->Entry().url;
}

// Other prizes are stored under their id; a wallpaper's name is made of its size and the current
// time.
std::string WallpaperName(const std::string& size) {
  return fmt::format("kelmo_{}_{}", size, StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime()));
}

// Records the size that the song archive should have, and that the song is no initial song.
void RecordMelody(const std::string& melodyId, int fileSize) {
  SaveCacheData::SaveCPK().Add(melodyId, fileSize, true);
  SaveCacheData::Instance().Save();
}

}  // namespace

void PrizeDownloader::Fail(const std::string& message) { throw PrizeDownloadError(message); }

Task<std::optional<std::string>> PrizeDownloader::AskSize(PrizeType type) {
  if (type != PrizeType::Wallpaper) co_return "";
  // Shared with the callback, so that the value outlives this coroutine if the dialog still holds
  // the callback. It stays -1 when the dialog closes without a choice, which becomes nullopt
  // below.
  const auto index = std::make_shared<int>(-1);
  _sizeSelect->Open([index](int chosen) { *index = chosen; });
  // The dialog must be opened before this, since the wait ends as soon as it is not visible.
  co_await WaitWhile([this] { return _sizeSelect->IsVisible(); });
  if (*index < 0) co_return std::nullopt;
  co_return MyPage::GetPrizeDefine::WallpaperSize.at(*index);
}

Task<> PrizeDownloader::DownloadPrize(int prizeId, PrizeType type, std::string size) {
  const bool isWallpaper = type == PrizeType::Wallpaper;
  const int fileSize = (co_await RequestInformation(prizeId, type, size)).file_size;
  if (!isWallpaper) {
    SaveCacheData::SavePrize().Add(std::to_string(prizeId), fileSize);
    // The expected size is saved before the download starts, so it is on record even if the
    // download then fails.
    SaveCacheData::Instance().Save();
  }
  const std::string url = co_await RequestUrl(prizeId, type, size);

  PrizeDownloadExecutor executor;
  executor.RequestOrder(url, isWallpaper ? WallpaperName(size) : std::to_string(prizeId), fileSize, type);
  if (!co_await executor.ExecuteAsync(ShowProgress()))
    Fail(isWallpaper ? executor.ErrorMessage() : PrizeDownloadFailed);
  // Fills the bar whatever the last reported value was.
  _progress->SetProgress(1);
  if (isWallpaper) DialogHandler::ShowOKDialog(WallpaperDownloadChecker::SavedToStorage);
}

Task<> PrizeDownloader::DownloadMelody(int prizeId) {
  const GetPrizeInformationEntry information = co_await RequestInformation(prizeId, PrizeType::Melody, "");
  // Must come before front(), which is undefined on an empty list.
  if (information.music_pack.empty()) FailRequest(PrizeType::Melody);
  const std::string melodyId = information.music_pack.front().id;
  RecordMelody(melodyId, information.file_size);
  const std::string url = co_await RequestUrl(prizeId, PrizeType::Melody, "");
  co_await FetchMelody(melodyId, information.file_size, "", url);
}

// Skips both requests, since the caller brings the size and the address. The size is recorded
// first here as well, before the id is moved away.
Task<> PrizeDownloader::DownloadMelody(std::string melodyId, int fileSize, std::string limit, std::string url) {
  RecordMelody(melodyId, fileSize);
  co_await FetchMelody(std::move(melodyId), fileSize, std::move(limit), std::move(url));
}

Task<> PrizeDownloader::FetchMelody(std::string melodyId, int fileSize, std::string limit, std::string url) {
  CPKDownloadExecutor executor;
  executor.SetErrorCallback({}, true);
  // The id is not moved here, because the record entry below still needs it.
  executor.RequestOrder(std::move(url), melodyId, fileSize);
  if (!co_await executor.ExecuteAsync(ShowProgress())) Fail(OfflineMessageLibrary::CouldNotMelodyDownload);

  // Reached only after a complete download, so a failed one adds no song to the player's record.
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Prize, melodyId, std::move(limit), false);
  SaveData::Instance().Save(true);
}

// The callback holds the overlay's reference itself and does not capture this downloader.
std::function<void(float)> PrizeDownloader::ShowProgress() const {
  return [progress = _progress](float done) { progress->SetProgress(done); };
}

}  // namespace KELMO_APP::Scene::Common
