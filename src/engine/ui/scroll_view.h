#pragma once

#include "engine/core/stream.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine {

/// Lets a content node be dragged within this node's rectangle, with inertia. Add a `RectMask` to clip it.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<Node> Content() const;
  ScrollView& SetContent(Ref<Node> content);
  bool Scrolls(Axis axis) const;
  /// Vertical only at first.
  ScrollView& SetAxes(bool horizontal, bool vertical);
  /// Elastic at first.
  ScrollView& SetMovement(Movement movement);
  /// The share of its speed that the content keeps after a second; 0 is no inertia.
  ScrollView& SetDecelerationRate(float rate);

  /// Content units a second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  bool IsDragging() const;

  /// 0 with the content's left or bottom edge in view, 1 with its right or top edge.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  /// The normalized position, in every frame in which the content moved.
  const Observable<Vec2>& OnValueChanged() const;

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace engine
