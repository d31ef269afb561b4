#pragma once

#include "framework/utility/singleton.h"
#include "network/connection/request_listener.h"

namespace KELMO_APP::Common::Dialog::Base {
class DialogDriverBase;
}

namespace KELMO_APP::Network {

class WebTaskHandler;

/// The one ordered queue of requests to the game server. While it runs, input is locked behind a busy overlay.
///
/// Failures never reach a caller: either its callback runs, or a dialog offers to try again or to go to the title.
///
///     auto& connecter = NetworkConnecter::Instance();
///     connecter.RequestOrder(GetEventListRequest(), Owned([this](const GetEventListResponse* answer) { ... }));
///     co_await connecter.Connecting();
///
/// or, for a single request:
///
///     if (const auto answer = co_await connecter.Send(GetEventListRequest())) Show(answer->Entry().event_list);
class NetworkConnecter : public SingletonComponent<NetworkConnecter> {
 public:
  /// Queues a request. `onOffline` runs when the player closes its offline dialog; the callback then does not.
  /// Requests are ignored while the root handles an error.
  template <class TRequest>
  NetworkConnecter& RequestOrder(TRequest request, ResponseCallback<TRequest> onSuccess = {}, Action onOffline = {}) {
    if (IsAccepting()) _requestListener.Register(std::move(request), std::move(onSuccess), std::move(onOffline));
    return *this;
  }
  template <class TRequest>
  NetworkConnecter& RequestOrder(std::optional<TRequest> request, ResponseCallback<TRequest> onSuccess = {}) {
    return request ? RequestOrder(std::move(*request), std::move(onSuccess)) : *this;
  }

  /// Starts sending, unless that is already going on.
  void StartConnect();
  /// Starts sending, and ends when the queue is idle again.
  /// Throws `Cancelled` when the player has left for the title meanwhile.
  Task<> Connecting();

  /// Queues a request, waits until the queue is idle, and gives its answer; nothing when it was skipped or dropped.
  template <class TRequest>
  Task<std::optional<typename TRequest::Response>> Send(TRequest request) {
    const auto kept = std::make_shared<std::optional<typename TRequest::Response>>();
    RequestOrder(std::move(request), [kept](const auto* answer) {
      if (answer) kept->emplace(*answer);
    });
    co_await Connecting();
    co_return std::move(*kept);
  }

  /// True from the start of a run to its end, also while one of its dialogs is open.
  bool IsConnecting() const { return _isConnecting; }

  /// Each drops what is queued and ends the run; they do nothing while idle. After `ForceDisconnect` from a callback,
  /// the run goes on with whatever the callback queues afterwards.
  void ForceDisconnect();
  void Disconnect() { OnCompleted(); }
  void ForceReset() { OnCompleted(); }

  /// While set, an answer that says the account is deleted ends the run without a dialog.
  bool IgnoreUserDeletion() const { return _ignoreUserDeletion; }
  void SetIgnoreUserDeletion(bool ignore) { _ignoreUserDeletion = ignore; }

  /// How often an answer whose status is neither 200 nor an error is asked for again without a word.
  static constexpr int MaxRetryCount = 3;

  /// The server can be reached and the service has not ended.
  static bool CanNetworkConnect();
  /// There is no connection, and the game may go on without one.
  static bool CanOfflineProcess();

  /// A screen's own offline notice, with the single button "とじる".
  static DialogDriverBase& ShowOfflineDialog(const std::string& offlineMessage, Action onClose = {});
  static std::string GetNetworkConnectErrorMessage(const std::string& message);

  /// Adds the connecter and its overlay to a node.
  static NetworkConnecter& Build(Node& node);

 private:
  /// What a step of a run leads to.
  enum class NetworkProcess {
    Continue,  ///< Go on with the head of the queue.
    Stop,      ///< A dialog has taken over, and the queue waits for its button.
    Finish,    ///< End the run without a word.
  };

  static bool IsAccepting();

  void ConnectActive(bool active);
  void AwakeConnect();
  Task<> ConnectWait();
  Task<NetworkProcess> SendHead();
  Task<NetworkProcess> OfflineProcessJudgement();
  NetworkProcess JudgeExchange(const WebTaskHandler& task);
  NetworkProcess NetworkProcessJudgement(const IResponse& response);
  NetworkProcess FetchKeyword(int& fetches);
  NetworkProcess Deliver(const IResponse* response);
  void OnRequestEnded(const IRequestable& request);
  void QueueRecovery();

  NetworkProcess ShowError();
  NetworkProcess DeleteUserProcess();
  /// An error dialog can stay open after its run was reset; its buttons must not reach into a later one.
  Action WhileRunLasts(Action action);
  Action RetryAction();
  Action TitleAction();
  void OnConnectRetry();
  void OnMaintenance();
  void OnTitle();
  void OnCompleted();

  Ref<Node> _canvas;
  Ref<Node> _connectObject;

  RequestListener _requestListener;
  Object _run;
  int _runNumber = 0;  // Changes when a run ends, so that its leftovers can tell.
  int _retryCount = 0;
  int _checksumInvalidCount = 0;  // Keywords fetched in this run because there was no checksum.
  int _checksumRefusedCount = 0;  // Keywords fetched for the waiting request because its checksum was refused.
  bool _isConnecting = false;
  bool _isDelivering = false;
  bool _isOnlineConnectRecovery = false;
  bool _ignoreUserDeletion = false;
};

}  // namespace KELMO_APP::Network
