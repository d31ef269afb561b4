#include "network/connection/request_listener.h"

namespace KELMO_APP::Network {

void RequestListener::Complete(const IResponse* response) {
  const auto answered = _listeners.at(0);
  answered->OnConnectSuccess(response);
  std::erase(_listeners, answered);  // By now it need not be the head, nor queued at all.
}

void RequestListener::Discard() {
  if (HasRequest()) _listeners.pop_front();
}

}  // namespace KELMO_APP::Network
