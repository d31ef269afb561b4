#pragma once

#include <string>

#include "framework/namespaces.h"

namespace KELMO_APP::Firebase::Messaging {

/// Starts push notifications and keeps the broadcast topics in step with the player's setting. Failures are silent.
struct FirebaseMessagingHandler {
  /// Goes on by itself, across scenes; the handle is for whoever wants to wait.
  static Handle InitializeAsync(bool isNotification);
  /// Subscribes to the topics, or unsubscribes from them, in the background.
  static void Subscribe(bool isNotification);

  /// Empty until the service has sent one.
  static const std::string& Token();
  /// Sets what runs after each new token.
  static void SetOnTokenChenged(Action action);
};

}  // namespace KELMO_APP::Firebase::Messaging
