#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/download/download_overlay.h"

namespace KELMO_APP::Environment {

/// Downloads songs for a screen, behind an overlay. The owner sets the three actions, registers songs and calls
/// `DownloadTo`. A failed transfer is tried three times in all before the player is told.
class MelodyDownloader : public Component {
 public:
  explicit MelodyDownloader(DownloadOverlay& overlay) : _overlay(overlay) {}

  /// Queues, without starting the queue, the request for a song's address. Its answer calls `DownloadOrder`; when
  /// that has not happened by the time the queue is idle, the run is cancelled.
  std::function<void(const std::string& melodyId)> OnDownloadRequest;
  /// After each song that has arrived whole.
  Action OnDownloadSuccess;
  /// After the last; never after a run that failed or was cancelled.
  Action OnDownloadCompleted;

  void Register(std::string melodyId, int fileSize);
  /// Does nothing during a run. With `isUseCached` the sizes are first recorded in the cache file; without it that is
  /// left to the owner.
  void DownloadTo(bool isUseCached);
  /// The size counts only for an initial song, and only when it is positive.
  void DownloadOrder(std::string url, int fileSize);
  /// Cancels the run without a dialog. A transfer under way is finished first.
  void ForceDisconnect() { _isCancelled = true; }

  bool IsDownloading() const { return _isRunning; }
  static void ShowDownloadErrorDialog();

 private:
  struct DownloadAttribute {
    std::string melodyId;
    int fileSize = 0;
  };
  struct DownloadFileInformation {
    std::string url;
    int fileSize = 0;
  };
  enum class Outcome { Success, Cancelled, Failed, WrongSize };

  Task<> Run();
  Task<Outcome> DownloadAll();
  Task<Outcome> Download(DownloadAttribute song);
  Task<Outcome> Transfer(DownloadAttribute song, std::string url);
  void SetPercent(double bytesOfThisSong);

  Ref<DownloadOverlay> _overlay;
  std::vector<DownloadAttribute> _songs;
  std::optional<DownloadFileInformation> _address;
  std::int64_t _finishedBytes = 0;
  std::int64_t _totalBytes = 0;
  bool _isRunning = false;
  bool _isCancelled = false;
};

/// A downloader with its overlay, which covers the parent: `Instantiate(MelodyDownloaderTemplate, canvas)`.
MelodyDownloader& MelodyDownloaderTemplate(Node& node);

}  // namespace KELMO_APP::Environment
