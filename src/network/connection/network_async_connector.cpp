/*
 * Sends queued requests one at a time in a background coroutine, which runs until the queue is
 * empty or an exchange fails.
 */
#include "network/connection/network_async_connector.h"

#include "network/connection/network_connecter.h"
#include "network/connection/web_task_handler.h"

namespace KELMO_APP::Network {

void NetworkAsyncConnector::StartConnect() {
  // The flag is raised before the coroutine starts, so a second call leaves the current loop to
  // pick up newly queued requests.
  if (!std::exchange(_isConnecting, true)) Start(ConnectWait());
}

Task<> NetworkAsyncConnector::ConnectWait() {
  bool isGood = true;
  while (isGood && _requestListener.HasRequest()) {
    try {
      isGood = co_await SendHead();
    } catch (const std::exception&) {
      isGood = false;
    }
  }
  _requestListener.DiscardAll();
  _isConnecting = false;
}

Task<bool> NetworkAsyncConnector::SendHead() {
  // With `MaxRetryCount` at 3 this allows four attempts, but a connection error ends it at once.
  for (int retries = 0; retries <= NetworkConnecter::MaxRetryCount; ++retries) {
    WebTaskHandler task(*_requestListener.Listener().Request);
    if (!NetworkConnecter::CanNetworkConnect()) {
      _requestListener.Discard();
      co_return true;
    }
    co_await task.Connect();
    if (task.IsConnectError()) co_return false;
    if (task.IsServerRequestSuccess()) {
      _requestListener.Complete(task.GetResponse().get());
      co_return true;
    }
  }
  co_return false;
}

}  // namespace KELMO_APP::Network
