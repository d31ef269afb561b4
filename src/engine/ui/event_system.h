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
  /// The touch was taken away rather than lifted.
  bool cancelled = false;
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

  /// The node whose handlers would take a press at a screen point, or null.
  static Node* PressTargetAt(Vec2 screenPoint);
  /// Sends `OnPointerClick` to the node's handlers.
  static void SendClick(Node& node, const PointerEvent& event);

  /// The node that took the latest press, or null.
  Node* Selected() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Makes the node's rectangle stop touches, through its own graphic or an invisible one.
void MakeTouchTarget(Node& node);

/// A screen point in the node's own space.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace engine
