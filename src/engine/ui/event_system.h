#pragma once

#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Positions are screen pixels.
struct PointerEvent {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
};

/// A component that also derives from this receives the presses on the graphics at or below its node.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pointer slid off while pressed.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// Released over the same handler, with no drag taken by another node in between.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// Likewise for drags.
class DragHandler {
 public:
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Turns touches into presses, clicks and drags. The UI takes input only while one is live.
class EventSystem : public Component {
 public:
  /// The live one, or null.
  static EventSystem* Current();

  /// The node of the topmost raycast target under a screen point, or null.
  static Node* Raycast(Vec2 screenPoint);

  /// The node that took the latest press, or null.
  Node* Selected() const;
};

}  // namespace engine
