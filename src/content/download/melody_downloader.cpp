/*
 * Works through the registered songs one at a time, behind the overlay. For each song the owner's
 * action queues a request for the address, the network queue is run until it is idle, and the
 * archive is then transferred. Each step returns an `Outcome`, and the first that is not `Success`
 * ends the run. `Run` turns the final outcome into a dialog, the completion action or silence.
 */
#include "content/download/melody_downloader.h"

#include "content/download/download_executor.h"
#include "data/device/storage_handler.h"
#include "data/save/save_cache_data.h"
#include "framework/dialog/dialog_handler.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Environment {
namespace {

constexpr int MaxTransfersPerSong = 3;
/// How long "100" stays up.
constexpr double ClosingPauseSeconds = 1;

}  // namespace

void MelodyDownloader::Register(std::string melodyId, int fileSize) {
  _songs.push_back({std::move(melodyId), fileSize});
}

void MelodyDownloader::DownloadTo(bool isUseCached) {
  if (_isRunning || _songs.empty()) return;
  _finishedBytes = _totalBytes = 0;
  for (const DownloadAttribute& song : _songs) _totalBytes += song.fileSize;
  // Without enough room the queue is emptied, so these songs do not join the next run. No action
  // is called.
  if (!StorageSizeChecker::CanDownloadInStorage(_totalBytes)) return _songs.clear();

  if (isUseCached) {
    for (const DownloadAttribute& song : _songs) SaveCacheData::SaveCPK().Add(song.melodyId, song.fileSize, true);
    SaveCacheData::Instance().Save();
  }
  _isRunning = true;
  _isCancelled = false;
  _overlay->Show();
  Start(Run());
}

void MelodyDownloader::DownloadOrder(std::string url, int fileSize) { _address = {std::move(url), fileSize}; }

void MelodyDownloader::ShowDownloadErrorDialog() {
  DialogHandler::ShowOKDialog("楽曲ダウンロード中にエラーが発生しました。");
}

Task<> MelodyDownloader::Run() {
  // Starting from `Failed` means that a standard exception, which is only logged below, still ends
  // in the error dialog.
  Outcome outcome = Outcome::Failed;
  try {
    outcome = co_await DownloadAll();
  } catch (const Cancelled&) {
    outcome = Outcome::Cancelled;
  } catch (const std::exception& error) {
    fmt::print(stderr, "song download: {}\n", error.what());
  }

  // The state is put back before the dialogs and the completion action. `DownloadTo` returns at
  // once while `_isRunning` is set, so an action that starts another run would otherwise have no
  // effect.
  _songs.clear();
  _overlay->Hide();
  _isRunning = false;
  if (outcome == Outcome::Failed) ShowDownloadErrorDialog();
  if (outcome == Outcome::WrongSize) DialogHandler::ShowOKDialog("システムエラーが発生しました。");
  // A copy, since the action may well set up the next run.
  if (const Action completed = OnDownloadCompleted; completed && outcome == Outcome::Success) completed();
}

Task<MelodyDownloader::Outcome> MelodyDownloader::DownloadAll() {
  // The queue is moved out first, so a song registered by an action during the run cannot disturb
  // this loop.
  for (const DownloadAttribute& song : std::exchange(_songs, {})) {
    if (const Outcome outcome = co_await Download(song); outcome != Outcome::Success) co_return outcome;
    if (OnDownloadSuccess) OnDownloadSuccess();
  }
  co_await WaitSeconds(ClosingPauseSeconds);
  co_return Outcome::Success;
}

Task<MelodyDownloader::Outcome> MelodyDownloader::Download(DownloadAttribute song) {
  // An address left from the song before must not be taken for this one's answer.
  _address.reset();
  OnDownloadRequest(song.melodyId);
  NetworkConnecter& connecter = NetworkConnecter::Instance();
  connecter.StartConnect();
  co_await WaitWhile([&] { return connecter.IsConnecting() && !_isCancelled; });
  if (_isCancelled || !_address) co_return Outcome::Cancelled;

  // The list of initial songs may be older than the archive.
  if (_address->fileSize > 0 && SaveCacheData::InitialMelodyCache().IsInitialMelodyId(song.melodyId)) {
    // The total swaps the old size for the new one: with 300 in all, a song listed as 100 but
    // really 120 makes it 320.
    _totalBytes += std::int64_t{_address->fileSize} - song.fileSize;
    song.fileSize = _address->fileSize;
  }
  // No archive is that short, and the executor would take it for "size unknown".
  if (song.fileSize <= 0) co_return Outcome::WrongSize;
  co_return co_await Transfer(song, _address->url);
}

Task<MelodyDownloader::Outcome> MelodyDownloader::Transfer(DownloadAttribute song, std::string url) {
  for (int attempt = 0; attempt < MaxTransfersPerSong; ++attempt) {
    if (_isCancelled) co_return Outcome::Cancelled;
    CPKDownloadExecutor executor;
    executor.RequestOrder(url, song.melodyId, song.fileSize);
    // Progress counts over all songs: with sizes 100 and 300, half of the second is 100 + 150 of
    // 400, shown as 62.
    if (co_await executor.ExecuteAsync([&](double progress) { SetPercent(progress * song.fileSize); })) {
      _finishedBytes += song.fileSize;
      SetPercent(0);
      co_return Outcome::Success;
    }
    if (executor.IsWrongSize()) co_return Outcome::WrongSize;
  }
  co_return Outcome::Failed;
}

void MelodyDownloader::SetPercent(double bytesOfThisSong) {
  _overlay->SetProgress(static_cast<double>(_finishedBytes) + bytesOfThisSong, static_cast<double>(_totalBytes));
}

}  // namespace KELMO_APP::Environment
