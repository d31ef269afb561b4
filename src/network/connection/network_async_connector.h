#pragma once

#include "framework/utility/singleton.h"
#include "network/connection/request_listener.h"

namespace KELMO_APP::Network {

/// A second queue that works in the background: it shows nothing and leaves input alone.
///
/// A callback receives every answer, whatever its code, and never null. Offline, requests are dropped; a failure drops
/// all that are queued.
class NetworkAsyncConnector : public SingletonComponent<NetworkAsyncConnector> {
 public:
  template <class TRequest>
  NetworkAsyncConnector& RequestOrder(TRequest request, ResponseCallback<TRequest> onSuccess = {}) {
    _requestListener.Register(std::move(request), std::move(onSuccess));
    return *this;
  }
  template <class TRequest>
  NetworkAsyncConnector& RequestOrder(std::optional<TRequest> request, ResponseCallback<TRequest> onSuccess = {}) {
    return request ? RequestOrder(std::move(*request), std::move(onSuccess)) : *this;
  }

  void StartConnect();
  bool IsConnecting() const { return _isConnecting; }

 private:
  Task<> ConnectWait();
  /// False when the exchange failed.
  Task<bool> SendHead();

  RequestListener _requestListener;
  bool _isConnecting = false;
};

}  // namespace KELMO_APP::Network
