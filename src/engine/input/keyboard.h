#pragma once

#include <string>

#include "engine/core/stream.h"

namespace engine {

struct KeyEvent {
  /// As SDL spells it: "D", "Escape", "Return".
  std::string name;
  bool isDown = true;
};

/// The desktop's keys by name. The window or the driver posts them; those that are a `Key` go on to `Input`.
class Keyboard {
 public:
  /// Throws for a name that SDL does not know; case does not matter.
  static void Post(KeyEvent event);
  /// A press and its release.
  static void Strike(const std::string& name);

  /// Each event as it is posted, so that what a subscriber posts to `Input` shows in the very next frame.
  static const Observable<KeyEvent>& Events() { return App::Get<Keyboard>()._events; }

  /// While off, keys type nothing, and so an input method cannot swallow them.
  static bool IsTypingEnabled() { return App::Get<Keyboard>()._typingEnabled; }
  static void SetTypingEnabled(bool enabled) { App::Get<Keyboard>()._typingEnabled = enabled; }

 private:
  Subject<KeyEvent> _events;
  bool _typingEnabled = true;
};

}  // namespace engine
