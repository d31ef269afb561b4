/*
 * Imitates a push service in memory, giving its answers after a wait for the next frame or update.
 */
#include "platform/services/push_service.h"

#include "platform/device.h"

namespace platform {

using namespace engine;

Task<bool> PushService::CheckAvailability() {
  co_await NextFrame();
  co_return isAvailable;
}

void PushService::Register() {
  // `Take(1)` ends the subscription after one update, so each call yields a single token.
  EveryUpdate().Take(1).Subscribe(*this, [this] { tokenReceived.OnNext("local-token"); });
}

Task<> PushService::SetSubscribed(std::string topic, bool isSubscribed) {
  co_await NextFrame();
  // Read after the wait, so a connection lost since the call still counts.
  if (!Device::Current().IsReachable()) throw std::runtime_error("the push service cannot be reached");
  if (isSubscribed) {
    topics.insert(topic);
  } else {
    topics.erase(topic);
  }
}

}  // namespace platform
