#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

/// Slower than this, in units a second, the content comes to rest.
constexpr float RestingSpeed = 2;
/// How briskly the velocity follows the finger, and the spring pulls the content back, per second.
constexpr float TrackingRate = 25;
constexpr float SpringRate = 16;

/// How far the content follows a pull past its end: ever less, and never by a whole view.
float RubberBand(float pull, float viewLength) {
  if (viewLength <= 0) return 0;
  return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) * viewLength, pull);
}

/// One step of a critically damped spring; returns what is left of the offset.
float Spring(float offset, float& velocity, float seconds) {
  const float decay = std::exp(-SpringRate * seconds);
  const float push = (velocity + SpringRate * offset) * seconds;
  velocity = (velocity - SpringRate * push) * decay;
  return (offset + push) * decay;
}

}  // namespace

ScrollView& ScrollView::SetContent(Ref<Node> content) {
  _content = std::move(content);
  if (_content) _lastPosition = _content->Position();
  return *this;
}

ScrollView& ScrollView::SetAxes(bool horizontal, bool vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
  return *this;
}

ScrollView& ScrollView::SetMovement(Movement movement) {
  _movement = movement;
  return *this;
}

ScrollView& ScrollView::SetDecelerationRate(float rate) {
  _decelerationRate = rate;
  return *this;
}

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
  const Rect view = GetNode().LocalRect();
  const Rect content = _content->LocalRect();
  const Vec2 size = content.Size() * _content->Scale();

  // The content's lower left corner in the view's space, were its position zero.
  const Rect parent = _content->Parent()->LocalRect();
  const Vec2 span = _content->AnchorMax() - _content->AnchorMin();
  Vec2 corner = parent.Min() + parent.Size() * (_content->AnchorMin() + span * _content->Pivot()) +
                content.Min() * _content->Scale();
  for (const Node* node = _content->Parent(); node && node != &GetNode(); node = node->Parent()) {
    corner += node->LocalPosition();
  }

  const float flush = Along(view.Min() - corner, axis);
  const float hidden = Along(size - view.Size(), axis);
  if (hidden > 0) return {flush - hidden, flush};
  // Content that fits has one place, which its pivot chooses.
  const float rest = flush - hidden * Along(_content->Pivot(), axis);
  return {rest, rest};
}

float ScrollView::Overshoot(Axis axis, float position) const {
  if (_movement == Movement::Unrestricted) return 0;
  const Range range = RangeOf(axis);
  return position - std::clamp(position, range.min, range.max);
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized;
  if (!_content) return normalized;
  for (const Axis axis : Axes) {
    const auto [min, max] = RangeOf(axis);
    Along(normalized, axis) =
        max > min ? (max - Along(_content->Position(), axis)) / (max - min) : Along(_content->Pivot(), axis);
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!_content) return;
  // The caller may just have filled the content.
  if (Layout* layout = _content->Get<Layout>()) layout->Rebuild();
  const Range range = RangeOf(axis);
  Vec2 moved = _content->Position();
  Along(moved, axis) = Lerp(range.max, range.min, position);
  Along(_velocity, axis) = 0;
  _content->SetPosition(moved);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) { _velocity = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!_content) return;
  _dragging = true;
  _pointerId = event.id;
  _grabPoint = ScreenToLocal(GetNode(), event.position);
  _grabPosition = _lastPosition = _content->Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_content || !_dragging || event.id != _pointerId) return;
  const Vec2 pulled = _grabPosition + ScreenToLocal(GetNode(), event.position) - _grabPoint;
  Vec2 position = _content->Position();
  for (const Axis axis : Axes) {
    if (!Scrolls(axis)) continue;
    const float overshoot = Overshoot(axis, Along(pulled, axis));
    const float give = _movement == Movement::Elastic ? RubberBand(overshoot, Along(GetNode().Size(), axis)) : 0;
    Along(position, axis) = Along(pulled, axis) - overshoot + give;
  }
  _content->SetPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (event.id == _pointerId) _dragging = false;
}

void ScrollView::OnAttach() { MakeTouchTarget(GetNode()); }

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollView::OnLateUpdate() {
  if (!_content || Time::Delta() <= 0) return;
  Vec2 position = _content->Position();
  if (_dragging) {
    _velocity = Lerp((position - _lastPosition) / Time::Delta(), _velocity, std::exp(-TrackingRate * Time::Delta()));
  } else {
    for (const Axis axis : Axes) {
      if (Scrolls(axis)) Along(position, axis) = Coast(axis, Along(position, axis));
    }
    _content->SetPosition(position);
  }
  if (std::exchange(_lastPosition, position) != position) _valueChanged.OnNext(NormalizedPosition());
}

/// The position after a frame without a finger: springing back when past an end, else gliding on.
float ScrollView::Coast(Axis axis, float position) {
  float& velocity = Along(_velocity, axis);
  if (const float overshoot = Overshoot(axis, position); overshoot != 0 && _movement == Movement::Elastic) {
    const float left = Spring(overshoot, velocity, Time::Delta());
    if (std::abs(left) > 0.1f || std::abs(velocity) > RestingSpeed) return position - overshoot + left;
    velocity = 0;
    return position - overshoot;
  }

  velocity *= std::pow(_decelerationRate, Time::Delta());
  if (std::abs(velocity) < RestingSpeed) velocity = 0;
  position += velocity * Time::Delta();
  if (_movement != Movement::Clamped) return position;
  const float overshoot = Overshoot(axis, position);
  if (overshoot != 0) velocity = 0;
  return position - overshoot;
}

}  // namespace engine
