/*
 * Runs the queue of game requests as a coroutine that sends the head, judges the reply and goes
 * round again until nothing is left. Each step yields a `NetworkProcess`: go on, end the run, or
 * leave it to a dialog whose button resumes or ends it. What must come before the head, such as a
 * new checksum keyword, is pushed in front of it, and the head then gets its turn again.
 * `_runNumber` ties retry buttons to the run they came from, and `OnCompleted` closes a run by
 * emptying the queue and releasing input.
 */
#include "network/connection/network_connecter.h"

#include "data/device/storage_handler.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/input/input_layers.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/time/absolute_timer.h"
#include "network/api/account/account_requests.h"
#include "network/connection/network_constant.h"
#include "network/connection/web_task_handler.h"
#include "network/dialogs/maintenance_dialog.h"
#include "network/dialogs/network_error_dialog.h"
#include "platform/device.h"

namespace KELMO_APP::Network {
namespace {

constexpr int MaxKeywordFetches = 3;
constexpr AttributeFlag DisableUIFlag = CanvasGroupRegister::AllAttributeFlag & ~AttributeFlag::ErrorDialog;

/// The dialogs keep to fixed words, so the cause goes where a developer can see it.
void Trace(const std::exception& error) { fmt::print(stderr, "request failed: {}\n", error.what()); }

}  // namespace

bool NetworkConnecter::CanNetworkConnect() {
  return platform::Device::Current().IsReachable() && !AbsoluteTimer::IsEnd();
}

bool NetworkConnecter::CanOfflineProcess() {
  return !CanNetworkConnect() && !(AbsoluteTimer::IsEnd() && UserInformation::Property()._isEnd);
}

DialogDriverBase& NetworkConnecter::ShowOfflineDialog(const std::string& offlineMessage, Action onClose) {
  return NetworkErrorDialog::ShowOfflineDialog({.OfflineMessage = offlineMessage}, std::move(onClose));
}

std::string NetworkConnecter::GetNetworkConnectErrorMessage(const std::string& message) {
  return fmt::format("{}\n\n{}", message, NetworkConstant::NetworkErrorMessage);
}

bool NetworkConnecter::IsAccepting() { return !RootManager::Instance().IsProcessErrorHandling(); }

// Starting and ending a run

void NetworkConnecter::StartConnect() {
  if (_isConnecting || !IsAccepting()) return;
  // The end dialog sets `_isEnd`, and while that holds after the timer's end, starting does
  // nothing and `Connecting` does not wait.
  if (AbsoluteTimer::IsEnd() && UserInformation::Property()._isEnd) return;
  ConnectActive(true);
  if (!AbsoluteTimer::IsEnd()) return AwakeConnect();
  NetworkErrorDialog::ShowEndDialog(Owned([this] {
    UserInformation::Property()._isEnd = true;
    OnTitle();
  }));
}

Task<> NetworkConnecter::Connecting() {
  // Taken before the wait, so that a caller who starts during error handling returns normally and
  // only a change during the wait throws.
  const bool wasAccepting = IsAccepting();
  StartConnect();
  co_await WaitWhile([this] { return _isConnecting; });
  // The player has left for the title, where the caller's own report of the failure would follow them.
  if (wasAccepting && !IsAccepting()) throw Cancelled();
}

void NetworkConnecter::ForceDisconnect() {
  // Inside a callback only the queue is emptied: `_run` is the very coroutine that called it and
  // goes on to send what the callback queues next. Elsewhere the whole run ends.
  if (_isDelivering) {
    _requestListener.DiscardAll();
  } else {
    OnCompleted();
  }
}

void NetworkConnecter::ConnectActive(bool active) {
  _isConnecting = active;
  _canvas->SetActive(active);
  CanvasGroupRegistersWatcher::Instance().SetHeld(*this, active ? DisableUIFlag : AttributeFlag::None);
}

void NetworkConnecter::AwakeConnect() {
  _retryCount = _checksumInvalidCount = _checksumRefusedCount = 0;
  _run.Start(ConnectWait());
}

void NetworkConnecter::OnCompleted() {
  if (!_isConnecting) return;
  ++_runNumber;
  _run.StopActivities();
  _requestListener.DiscardAll();
  ConnectActive(false);
}

// The run

Task<> NetworkConnecter::ConnectWait() {
  auto process = NetworkProcess::Continue;
  while (process == NetworkProcess::Continue && _requestListener.HasRequest()) process = co_await SendHead();
  // A stopped run leaves `_isConnecting`, the input lock and the queue as they are, so
  // `Connecting` keeps waiting until a dialog button calls `OnConnectRetry` or `OnTitle`.
  if (process == NetworkProcess::Stop) co_return;
  OnCompleted();
}

Task<NetworkConnecter::NetworkProcess> NetworkConnecter::SendHead() {
  std::optional<WebTaskHandler> task;
  try {
    // Writing out the request can already fail. A missing checksum is cured by fetching a keyword
    // first; the head stays queued and is built anew on a later pass.
    task.emplace(*_requestListener.Listener().Request);
  } catch (const NetworkException& error) {
    co_return error.Error() == NetworkError::ChecksumInvalid ? FetchKeyword(_checksumInvalidCount) : ShowError();
  } catch (const std::exception& error) {
    Trace(error);
    co_return ShowError();
  }

  _connectObject->SetActive(CanNetworkConnect());
  if (!CanNetworkConnect()) {
    _isOnlineConnectRecovery = true;
    co_return co_await OfflineProcessJudgement();
  }
  // The first pass after being offline sends nothing itself. It puts the recovery requests in
  // front, drops the prepared task, and the next pass starts with them.
  if (std::exchange(_isOnlineConnectRecovery, false)) {
    QueueRecovery();
    co_return NetworkProcess::Continue;
  }
  co_await task->Connect();
  _connectObject->SetActive(false);
  co_return JudgeExchange(*task);
}

/// After a spell without a connection, the clock, the checksum and the player's name are caught up with first.
void NetworkConnecter::QueueRecovery() {
  // Each goes in front of the one before.
  _requestListener.RegisterFirst(GetUserInformationRequest(), GetUserInformationResponse::OnSuccess);
  if (auto report = StartUpRequest::CreateRequest())
    _requestListener.RegisterFirst(std::move(*report), StartUpResponse::OnSuccess);
  _requestListener.RegisterFirst(ChecksumKeywordIssueRequest(), ChecksumKeywordIssueResponse::OnSuccess);
  // Pushed last and therefore sent first. The order of sending is server time, keyword, start-up
  // report if there is one, user information, then the request that was waiting.
  _requestListener.RegisterFirst(ServerTimeRequest(false), ServerTimeResponse::OnSuccess);
}

Task<NetworkConnecter::NetworkProcess> NetworkConnecter::OfflineProcessJudgement() {
  const auto& head = _requestListener.Listener();
  const OfflineStatus status = head.Request->GetOfflineStatus();
  // Such a request counts as answered: its callback runs with null and it leaves the queue without
  // a dialog.
  if (status == OfflineStatus::Permission) co_return Deliver(nullptr);

  // Shared, because the dialog can outlive this run.
  const auto isRetry = std::make_shared<bool>(false);
  Action onRetry;
  if (status == OfflineStatus::AllowRetry) onRetry = [isRetry] { *isRetry = true; };
  co_await NetworkErrorDialog::ShowOfflineDialog(head.Request->GetOfflineParameter(),
                                                 WhileRunLasts(head.OnOfflineProcess), onRetry)
      .DisplayWait();

  if (!*isRetry) {
    OnRequestEnded(*head.Request);
    _requestListener.Discard();
  }
  co_return NetworkProcess::Continue;
}

NetworkConnecter::NetworkProcess NetworkConnecter::JudgeExchange(const WebTaskHandler& task) {
  if (task.IsConnectError()) {
    if (_requestListener.Listener().Request->CheckEndDate() && AbsoluteTimer::IsEndDate())
      return NetworkProcess::Finish;
    NetworkErrorDialog::ShowCanNotConnectErrorDialog(RetryAction(), TitleAction());
    return NetworkProcess::Stop;
  }
  // Counts 0, 1 and 2 repeat the request silently and 3 shows the error, so it is sent four times.
  // The retry button's `AwakeConnect` sets the count back to 0.
  if (!task.IsServerRequestSuccess()) return _retryCount++ < MaxRetryCount ? NetworkProcess::Continue : ShowError();

  std::unique_ptr<IResponse> response;
  try {
    response = task.GetResponse();
  } catch (const std::exception& error) {
    Trace(error);
    NetworkErrorDialog::ShowReturnTitleDialog(TitleAction());
    return NetworkProcess::Stop;
  }
  return NetworkProcessJudgement(*response);
}

NetworkConnecter::NetworkProcess NetworkConnecter::NetworkProcessJudgement(const IResponse& response) {
  switch (response.Code()) {
    case StatusCodeConstant::Success:
      return Deliver(&response);
    case StatusCodeConstant::ChecksumError:
      return FetchKeyword(_checksumRefusedCount);
    case StatusCodeConstant::Maintenance:
      NetworkErrorDialog::ShowMaintenanceDialog(TitleAction(), Owned([this] { OnMaintenance(); }));
      return NetworkProcess::Stop;
    case StatusCodeConstant::DeleteUser:
      return DeleteUserProcess();
    case StatusCodeConstant::ParameterError:
    case StatusCodeConstant::UserKeyError:
    case StatusCodeConstant::SystemError:
      return ShowError();
    default:
      return response.IsErrorHandling() ? Deliver(&response) : ShowError();
  }
}

NetworkConnecter::NetworkProcess NetworkConnecter::FetchKeyword(int& fetches) {
  // The counter belongs to the caller's case. At 0, 1 and 2 a keyword request is queued ahead of
  // the head, and the fourth call gives up with the error dialog.
  if (fetches++ >= MaxKeywordFetches) return ShowError();
  _requestListener.RegisterFirst(ChecksumKeywordIssueRequest(), ChecksumKeywordIssueResponse::OnSuccess);
  return NetworkProcess::Continue;
}

NetworkConnecter::NetworkProcess NetworkConnecter::Deliver(const IResponse* response) {
  OnRequestEnded(*_requestListener.Listener().Request);
  const int run = _runNumber;
  const bool wasDelivering = std::exchange(_isDelivering, true);
  bool hasFailed = false;
  try {
    _requestListener.Complete(response);
  } catch (const std::exception& error) {
    Trace(error);
    // A callback that throws leaves its request queued, so the retry button sends it again.
    hasFailed = true;
  }
  _isDelivering = wasDelivering;

  // The callback may have ended this run, and even begun the next.
  if (run != _runNumber) return NetworkProcess::Stop;
  return hasFailed ? ShowError() : NetworkProcess::Continue;
}

void NetworkConnecter::OnRequestEnded(const IRequestable& request) {
  _retryCount = 0;
  // A finished keyword fetch must not clear the count. Otherwise a server that refuses every
  // checksum would cause refusal, fetch and reset without end; as it is, the count climbs from 1
  // to 3 and the fourth refusal shows the error.
  if (!dynamic_cast<const ChecksumKeywordIssueRequest*>(&request)) _checksumRefusedCount = 0;
}

// The dialogs' answers

NetworkConnecter::NetworkProcess NetworkConnecter::ShowError() {
  NetworkErrorDialog::ShowErrorDialog(RetryAction(), TitleAction());
  return NetworkProcess::Stop;
}

NetworkConnecter::NetworkProcess NetworkConnecter::DeleteUserProcess() {
  if (_ignoreUserDeletion) return NetworkProcess::Finish;
  if (RootManager::Instance().Scene() == SceneCategory::Title) {
    const auto onReset = [this] {
      UserInformation::Instance().Discard();
      StorageHandler::Cleanup();
      OnTitle();
    };
    NetworkErrorDialog::ShowDeleteUserErrorDialog(Owned(onReset), TitleAction());
  } else {
    NetworkErrorDialog::ShowDeleteUserErrorDialog(TitleAction());
  }
  return NetworkProcess::Stop;
}

void NetworkConnecter::OnMaintenance() {
  const auto onClosed = [this] {
    SoundPlayer::Instance().PlayCancel();
    OnTitle();
  };
  ErrorDialogDriver::Instance().Show(WebViewParameter(NetworkConstant::MaintenanceUrl(), Owned(onClosed)),
                                     MaintenanceDialog::Build);
}

Action NetworkConnecter::WhileRunLasts(Action action) {
  // The number is taken when the button's action is made and compared when it is pressed, so a run
  // that has ended or been retried in between makes it do nothing.
  return Owned([this, run = _runNumber, action = std::move(action)] {
    if (action && run == _runNumber) action();
  });
}

Action NetworkConnecter::RetryAction() {
  return WhileRunLasts([this] { OnConnectRetry(); });
}

void NetworkConnecter::OnConnectRetry() {
  ++_runNumber;  // A second press must not start a second run.
  AwakeConnect();
}

Action NetworkConnecter::TitleAction() {
  return Owned([this] { OnTitle(); });
}

void NetworkConnecter::OnTitle() {
  // Empties the queue and frees input before the scene changes, and clears `_isConnecting` so that
  // `Connecting` stops waiting.
  OnCompleted();
  RootManager::Instance().ErrorSceneTransition();
}

}  // namespace KELMO_APP::Network
