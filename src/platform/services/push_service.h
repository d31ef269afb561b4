#pragma once

#include <set>
#include <string>

#include "engine/core/stream.h"

namespace platform {

/// The push-notification service. On the desktop it keeps the subscriptions in memory, and no message ever comes.
class PushService : public engine::Object {
 public:
  engine::Task<bool> CheckAvailability();
  /// Leads to a token on a later frame.
  void Register();
  /// Throws while the device is offline.
  engine::Task<> SetSubscribed(std::string topic, bool isSubscribed);

  bool isAvailable = true;
  std::set<std::string> topics;
  engine::Subject<std::string> tokenReceived;
};

}  // namespace platform
