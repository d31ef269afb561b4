#pragma once

#include "engine/core/stream.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine {

/// Lets a content node be dragged within this node's rectangle, with inertia. Add a `RectMask` to clip it.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<Node> Content() const { return _content; }
  ScrollView& SetContent(Ref<Node> content);
  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
  /// Vertical only at first.
  ScrollView& SetAxes(bool horizontal, bool vertical);
  /// Elastic at first.
  Movement GetMovement() const { return _movement; }
  ScrollView& SetMovement(Movement movement);
  /// The share of its speed that the content keeps after a second; 0 is no inertia.
  ScrollView& SetDecelerationRate(float rate);

  /// Content units a second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  /// 0 with the content's left or bottom edge in view, 1 with its right or top edge.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  /// The normalized position, in every frame in which the content moved.
  const Observable<Vec2>& OnValueChanged() const { return _valueChanged; }

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  /// The content positions at which its edges meet the view's, along one axis.
  struct Range {
    float min;
    float max;
  };

  Range RangeOf(Axis axis) const;
  /// How far past its range the content would be at that position.
  float Overshoot(Axis axis, float position) const;
  float Coast(Axis axis, float position);

  Ref<Node> _content;
  bool _horizontal = false;
  bool _vertical = true;
  Movement _movement = Movement::Elastic;
  float _decelerationRate = 0.135f;
  Vec2 _velocity;
  Vec2 _lastPosition;
  bool _dragging = false;
  int _pointerId = 0;
  Vec2 _grabPoint;
  Vec2 _grabPosition;
  Subject<Vec2> _valueChanged;
};

}  // namespace engine
