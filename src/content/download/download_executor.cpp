/*
 * Runs queued downloads one after another and reports progress and failure through a state shared
 * with the running task. `RequestOrder` binds all arguments but the progress pointer, and `Run`
 * supplies that when the order's turn comes. Archives go through a temporary file to their
 * destination, while wallpapers are held in memory and handed to the gallery. The first exception
 * ends the run, and `Fail` turns it into flags and a message.
 */
#include "content/download/download_executor.h"

#include <deque>

#include "content/download/android_permission_dialog_handler.h"
#include "content/download/wallpaper_download_checker.h"
#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"
#include "data/cipher/primitives.h"
#include "engine/http/http_transfer.h"
#include "platform/storage.h"

namespace KELMO_APP::Environment {
namespace {

namespace fs = std::filesystem;

// Has a type of its own so that `Fail` can tell it from other errors by a cast.
struct WrongSize : std::runtime_error {
  WrongSize() : std::runtime_error("the file does not have the announced size") {}
};

// Both pointers must stay good until the transfer ends. Progress is copied before the test, so the
// last value gets through too.
Task<> Watch(const HttpTransfer* transfer, float* progress) {
  co_await WaitUntil([=] {
    *progress = transfer->Progress();
    return transfer->IsDone();
  });
}

Task<> FetchArchive(std::string url, fs::path destination, int fileSize, float* progress) {
  if (destination.empty()) throw std::invalid_argument("the id is not a plain file name");
  const ContentFolder folder(destination.parent_path());
  // The claim is held until this coroutine ends, because the temporary file belongs to the folder
  // and not to the order.
  ContentFolder::Claim claim;
  while (!(claim = folder.TryClaim())) co_await NextFrame();

  const fs::path temporary = folder.TemporaryFile();
  fs::create_directories(destination.parent_path());
  DeleteFile(temporary);
  const HttpTransfer transfer({.url = url, .file = temporary, .expectedSize = std::max(fileSize, 0)});
  co_await Watch(&transfer, progress);

  if (transfer.IsError()) throw std::runtime_error(transfer.ErrorMessage());
  if (transfer.StatusCode() != 200) throw std::runtime_error(fmt::format("server status:[{}]", transfer.StatusCode()));
  // A size of 0 or less counts as unknown and skips this check. With 1000 announced and 999
  // written, the file is deleted and the order fails.
  if (fileSize > 0 && !HasFileSize(temporary, fileSize)) {
    DeleteFile(temporary);
    throw WrongSize();
  }
  // Moved only after every check, so a failed download leaves an archive already at the
  // destination untouched.
  fs::rename(temporary, destination);
}

Task<> RequireGallery(int fileSize) {
  using Checker = WallpaperDownloadChecker;
  using Status = Checker::PermissionStatus;
  co_await AndroidPermissionDialogHandler::ShowWriteStorageDialog();
  // Size is judged first; a file that does not fit is reported as such, whatever the permission.
  const Status status = Checker::IsDownloadableSize(fileSize) ? Checker::PermissionCheck() : Status::OverCapacity;
  // Passed on before the throw, and on success as well.
  Checker::SetErrorType(status);
  if (status != Status::Authorized) throw std::runtime_error(Checker::ErrorMessageSelect(status));
}

Task<> FetchWallpaper(std::string url, std::string name, int fileSize, float* progress) {
  // Shared by the exits for a bad name, a failed transfer and a wrong length. It is a plain error,
  // so a wallpaper of the wrong length does not set `isWrongSize`.
  const std::runtime_error failure(WallpaperDownloadChecker::CouldNotDownloadByOtherReason);
  const std::string fileName = DownloadContentConstant::GetDownloadWallpaperPath(name).filename();
  if (fileName.empty()) throw failure;
  co_await RequireGallery(fileSize);

  // No file is named, so the picture is read from the transfer's body, which must live until the
  // gallery has it.
  const HttpTransfer transfer({.url = url, .expectedSize = std::max(fileSize, 0)});
  co_await Watch(&transfer, progress);
  if (transfer.IsError() || transfer.StatusCode() != 200) throw failure;
  if (fileSize > 0 && std::ssize(transfer.Body()) != fileSize) throw failure;
  try {
    platform::Storage::Current().SaveToGallery(fileName, AsBytes(transfer.Body()));
  } catch (const std::system_error&) {
    throw std::runtime_error(WallpaperDownloadChecker::CouldNotDownloadByExternalStorage);
  }
}

}  // namespace

// Owned jointly by the executor and its run, so a run may outlast the executor.
struct DownloadExecutorBase::State {
  // Leaves the error flags and message alone, so they can still be read after a failure.
  void Reset() {
    isDone = true;
    orders.clear();
  }

  void Fail(const std::exception& error) {
    isError = true;
    isWrongSize = dynamic_cast<const WrongSize*>(&error) != nullptr;
    errorMessage = error.what();
    // Runs before the reset: `IsDone` is still false, so `ExecuteDownloads` called from here does
    // nothing, and orders added here are dropped if the reset follows.
    if (onError) Guarded(onError);
    // Without the reset, `isDone` stays false and the failed order stays in front, so later calls
    // of `ExecuteDownloads` return at once.
    if (isErrorReset) Reset();
  }

  std::deque<Order> orders;
  Action onError;
  std::string errorMessage;
  float progress = 0;
  bool isErrorReset = false;
  bool isDone = true;
  bool isError = false;
  bool isWrongSize = false;
};

DownloadExecutorBase::DownloadExecutorBase() : _state(std::make_shared<State>()) {}

void DownloadExecutorBase::SetErrorCallback(Action onError, bool isErrorReset) {
  _state->onError = std::move(onError);
  _state->isErrorReset = isErrorReset;
}

void DownloadExecutorBase::ExecuteDownloads() {
  if (!IsDone()) return;
  _state->isDone = _state->isError = _state->isWrongSize = false;
  App::Root().Start(Run(_state));
}

// If a run is already under way, this starts no other and waits for that one.
Task<bool> DownloadExecutorBase::ExecuteAsync(std::function<void(float)> onProgress) {
  ExecuteDownloads();
  const std::shared_ptr state = _state;
  // Both flags are needed, since a failure without a reset never sets `isDone`.
  while (!state->isDone && !state->isError) {
    if (onProgress) onProgress(state->progress);
    co_await NextFrame();
  }
  co_return !state->isError;
}

bool DownloadExecutorBase::IsDone() const { return _state->isDone; }
bool DownloadExecutorBase::IsError() const { return _state->isError; }
bool DownloadExecutorBase::IsWrongSize() const { return _state->isWrongSize; }
const std::string& DownloadExecutorBase::ErrorMessage() const { return _state->errorMessage; }
float DownloadExecutorBase::GetProgress() const { return _state->progress; }

void DownloadExecutorBase::Enqueue(Order order) { _state->orders.push_back(std::move(order)); }

Task<> DownloadExecutorBase::Run(std::shared_ptr<State> state) {
  try {
    // The order is removed only after it ends. Orders added meanwhile go to the back and join this
    // run; a deque keeps its front element in place when that happens.
    for (; !state->orders.empty(); state->orders.pop_front()) {
      // Progress tells of the current order, not of the whole queue.
      state->progress = 0;
      co_await state->orders.front()(&state->progress);
    }
    state->Reset();
  } catch (const std::exception& error) {
    state->Fail(error);
  }
}

// The path is worked out now, but an id that gives an empty one fails only when the order runs.
void CPKDownloadExecutor::RequestOrder(std::string cpkUrl, const std::string& melodyId, int fileSize) {
  const fs::path destination = DownloadContentConstant::GetDownloadContentPath(melodyId);
  Enqueue(std::bind_front(FetchArchive, std::move(cpkUrl), destination, fileSize));
}

void EventDownloadExecutor::RequestOrder(std::string cpkUrl, const std::string& eventId, int fileSize) {
  const fs::path destination = DownloadContentConstant::GetDownloadEventPath(eventId);
  Enqueue(std::bind_front(FetchArchive, std::move(cpkUrl), destination, fileSize));
}

void PrizeDownloadExecutor::RequestOrder(std::string prizeUrl, std::string name, int fileSize, PrizeType type) {
  // Wallpapers go to the gallery and so need its permission; other prizes are stored like
  // archives.
  if (type == PrizeType::Wallpaper) {
    Enqueue(std::bind_front(FetchWallpaper, std::move(prizeUrl), std::move(name), fileSize));
  } else {
    const fs::path destination = DownloadContentConstant::GetDownloadNormalPrizePath(type, name);
    Enqueue(std::bind_front(FetchArchive, std::move(prizeUrl), destination, fileSize));
  }
}

}  // namespace KELMO_APP::Environment
