#pragma once

#include <deque>

#include "network/api/core/request.h"

namespace KELMO_APP::Network {

/// The requests that wait to be sent, first in first out, each with whoever waits for its answer.
class RequestListener {
 public:
  struct ListenerAttribute {
    std::unique_ptr<IRequestable> Request;
    std::function<void(const IResponse*)> OnConnectSuccess;
    Action OnOfflineProcess;
  };

  template <class TRequest>
  void Register(TRequest request, ResponseCallback<TRequest> onSuccess, Action onOffline = {}) {
    _listeners.push_back(Listen(std::move(request), std::move(onSuccess), std::move(onOffline)));
  }
  template <class TRequest>
  void RegisterFirst(TRequest request, ResponseCallback<TRequest> onSuccess) {
    _listeners.push_front(Listen(std::move(request), std::move(onSuccess), {}));
  }

  bool HasRequest() const { return !_listeners.empty(); }
  /// The head. Throws when there is none.
  ListenerAttribute& Listener() const { return *_listeners.at(0); }

  /// Hands the answer to the head's callback, then removes that request. It stays when the callback throws.
  void Complete(const IResponse* response);
  void Discard();
  void DiscardAll() { _listeners.clear(); }

 private:
  template <class TRequest>
  static std::shared_ptr<ListenerAttribute> Listen(TRequest request, ResponseCallback<TRequest> onSuccess,
                                                   Action onOffline) {
    auto listener = std::make_shared<ListenerAttribute>();
    listener->Request = std::make_unique<TRequest>(std::move(request));
    listener->OnConnectSuccess = [onSuccess = std::move(onSuccess)](const IResponse* response) {
      if (onSuccess) onSuccess(static_cast<const typename TRequest::Response*>(response));
    };
    listener->OnOfflineProcess = std::move(onOffline);
    return listener;
  }

  // Shared, so that a callback can empty the queue while it runs.
  std::deque<std::shared_ptr<ListenerAttribute>> _listeners;
};

}  // namespace KELMO_APP::Network
