#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/song/prize_type.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// A queue of files that are fetched one after another; the first failure ends the run. A run goes on when its
/// executor has gone, and so across a change of scene.
///
/// A file is replaced only by a complete answer with status 200 and, where `fileSize` is positive, of that size.
class DownloadExecutorBase {
 public:
  DownloadExecutorBase(DownloadExecutorBase&&) = default;
  DownloadExecutorBase& operator=(DownloadExecutorBase&&) = default;

  /// Without `isErrorReset` an executor that has failed never becomes idle again. Pass an `Owned` callback.
  void SetErrorCallback(Action onError, bool isErrorReset);
  /// Starts a run over the queue, unless one is under way.
  void ExecuteDownloads();
  /// The same, but waits for the end and tells whether all went well. `onProgress` is called on every frame meanwhile.
  Task<bool> ExecuteAsync(std::function<void(float)> onProgress = {});

  bool IsDone() const;
  bool IsError() const;
  /// The failure was a complete answer of the wrong size, which fetching again would not mend.
  bool IsWrongSize() const;
  const std::string& ErrorMessage() const;
  /// From 0 to 1, of the file being fetched.
  float GetProgress() const;

 protected:
  /// Fetches one file, keeping `progress` up to date; throws to fail.
  using Order = std::function<Task<>(float* progress)>;

  DownloadExecutorBase();
  ~DownloadExecutorBase() = default;

  void Enqueue(Order order);

 private:
  struct State;
  static Task<> Run(std::shared_ptr<State> state);

  std::shared_ptr<State> _state;
};

/// Fetches song archives into the song folder.
class CPKDownloadExecutor : public DownloadExecutorBase {
 public:
  void RequestOrder(std::string cpkUrl, const std::string& melodyId, int fileSize);
};

/// Fetches the archives of events' pictures.
class EventDownloadExecutor : public DownloadExecutorBase {
 public:
  void RequestOrder(std::string cpkUrl, const std::string& eventId, int fileSize);
};

/// Fetches prize archives into their type's folder, and wallpapers into the gallery. It is idle again after a failure,
/// and a wallpaper's `ErrorMessage` is worded for the player.
class PrizeDownloadExecutor : public DownloadExecutorBase {
 public:
  PrizeDownloadExecutor() { SetErrorCallback({}, true); }

  void RequestOrder(std::string prizeUrl, std::string name, int fileSize, PrizeType type);

 private:
  using DownloadExecutorBase::SetErrorCallback;
};

}  // namespace KELMO_APP::Environment
