#pragma once

#include "engine/core/node.h"
#include "engine/core/stream.h"

namespace engine {

/// Hears the mouse wheel while the pointer is over a touch target at or below its node.
class WheelArea : public Component {
 public:
  /// Turns the wheel at a screen point, for the next frame. Positive notches scroll onwards, which is down.
  static void Post(int notches, Vec2 screenPoint);

  const Observable<int>& OnTurn() const { return _turned; }

 private:
  Subject<int> _turned;
};

}  // namespace engine
