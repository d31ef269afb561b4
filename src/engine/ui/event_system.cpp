/*
 * Finds the node under each touch and carries the touch through press, move, drag and release to
 * the handlers on that node or its ancestors. A dispatcher shared by all event systems keeps one
 * Pointer per finger, made when the touch begins and erased when it ends. The nodes that take the
 * press and the drag are settled at the start, so later events go to them wherever the finger is.
 * Disabling an event system only marks the pointers as interrupted, and the next frame cancels
 * them. PressMap answers the same question as Raycast from a list gathered once.
 */
#include "engine/ui/event_system.h"

#include "engine/core/errors.h"
#include "engine/graphics/image.h"
#include "engine/graphics/placement.h"
#include "engine/input/input.h"
#include "engine/ui/press_map.h"

namespace engine {
namespace {

/// Pixels that a finger may wander before its press becomes a drag.
constexpr float DragThreshold = 10;

// PressHandler and DragHandler are no components themselves, so the dynamic cast goes sideways,
// through the full object that derives from both.
template <class Handler>
Handler* AsLive(Component& component) {
  return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest node at or above `node` with a live handler.
template <class Handler>
Node* Handling(Node* node) {
  const auto handles = [](const auto& component) { return AsLive<Handler>(*component) != nullptr; };
  while (node && std::ranges::none_of(node->Components(), handles)) node = node->Parent();
  return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // A hook may add or remove components or destroy the node, so the node and the size are tested
  // again at each step, and an index is used where an iterator could dangle. An empty node
  // receives nothing.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Handler* handler = AsLive<Handler>(*node->Components()[i])) Guarded([&] { (handler->*hook)(event); });
  }
}

bool HasRaycastTarget(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    // The role is tested first because the static_cast below is valid only for a Graphic.
    return component->GetRole() == Component::Role::Graphic && component->IsLive() &&
           static_cast<const Graphic&>(*component).IsRaycastTarget();
  });
}

/// One finger, from its press to its release.
class Pointer {
 public:
  // The two searches go up from the same hit independently, so a button can take the press while a
  // list above it takes the drag.
  Pointer(const Touch& touch, Node* hit)
      : _event{touch.id, touch.position, touch.position, {}},
        _pressed(Handling<PressHandler>(hit)),
        _dragged(Handling<DragHandler>(hit)) {}

  int Id() const { return _event.id; }
  const Ref<Node>& Pressed() const { return _pressed; }

  void Press() {
    Send(_pressed, &PressHandler::OnPointerDown, _event);
    Send(_dragged, &DragHandler::OnInitializePotentialDrag, _event);
  }

  void MoveTo(Vec2 position) {
    _event.delta = position - std::exchange(_event.position, position);
    // A resting finger sends nothing.
    if (_event.delta == Vec2{}) return;
    // From a press at (100, 100), a move to (106, 108) covers exactly 10 pixels and starts the
    // drag. The same move is then sent as the first OnDrag.
    if (_dragged && !_dragging && (position - _event.pressPosition).Length() >= DragThreshold) BeginDrag();
    if (_dragging) Send(_dragged, &DragHandler::OnDrag, _event);

    const bool inside = IsOverPressed();
    // Leaving is reported once. Coming back sends no event but sets the flag again, so a second
    // exit is reported too.
    if (std::exchange(_inside, inside) && !inside) Send(_pressed, &PressHandler::OnPointerExit, _event);
  }

  void Release(bool cancelled) {
    _event.cancelled = cancelled;
    // Tested first, while the control still wears its pressed look.
    const bool clicked = !cancelled && IsOverPressed();
    Send(_pressed, &PressHandler::OnPointerUp, _event);
    if (clicked) Send(_pressed, &PressHandler::OnPointerClick, _event);
    if (_dragging) Send(_dragged, &DragHandler::OnEndDrag, _event);
  }

 private:
  // Compares the nodes that handle the press, not the graphics hit: sliding from a button's label
  // to its background is still inside.
  bool IsOverPressed() const { return _pressed && EventSystem::PressTargetAt(_event.position) == _pressed.Get(); }

  void BeginDrag() {
    _dragging = true;
    Send(_dragged, &DragHandler::OnBeginDrag, _event);
    // Another node took the drag, so the pressed one is let go. With _pressed empty, the release
    // can no longer click. When one node handles both, it keeps the press and may still get a
    // click after the drag.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
  }

  PointerEvent _event;
  Ref<Node> _pressed;
  Ref<Node> _dragged;
  bool _inside = true;
  bool _dragging = false;
};

/// Delivers the frame's touches before any component updates, wherever the event system sits in the tree.
class Dispatcher : public System {
 public:
  Dispatcher() : System(Phase::Io) {}

  void OnFrame() override {
    if (std::exchange(interrupted, false)) {
      // The list is emptied before the hooks run. A finger still down has no Pointer afterwards
      // and is ignored until it touches anew.
      for (Pointer& pointer : std::exchange(_pointers, {})) pointer.Release(true);
    }
    for (const Touch& touch : Input::Touches()) {
      // Tested for each touch, as a hook run for an earlier one may have disabled the event
      // system.
      if (!live.empty() && !interrupted) Dispatch(touch);
    }
  }

  std::vector<Ref<EventSystem>> live;
  Ref<Node> selected;
  bool interrupted = false;

 private:
  void Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
      Pointer& pointer = _pointers.emplace_back(touch, EventSystem::Raycast(touch.position));
      // Set before the press is sent, so that OnPointerDown sees the new selection. A press that
      // finds no handler clears it.
      selected = pointer.Pressed();
      return pointer.Press();
    }
    const auto pointer = std::ranges::find(_pointers, touch.id, &Pointer::Id);
    if (pointer == _pointers.end()) return;
    // The move comes first, so the release is judged at the touch's last position.
    pointer->MoveTo(touch.position);
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled) return;
    pointer->Release(touch.phase == TouchPhase::Cancelled);
    _pointers.erase(pointer);
  }

  std::vector<Pointer> _pointers;
};

}  // namespace

EventSystem* EventSystem::Current() {
  const auto& live = App::Get<Dispatcher>().live;
  return live.empty() ? nullptr : live.back().Get();
}

Node* EventSystem::Raycast(Vec2 screenPoint) {
  Node* top = nullptr;
  Sorting topSorting;
  WalkPlaced(App::Root(), Placement::Of(App::Root()), [&](Node& node, const Placement& placement) {
    // Only a lower sorting is rejected, so of two targets with equal sorting the one walked later
    // wins.
    if (!placement.blocksRaycasts || (top && placement.sorting < topSorting)) return;
    if (!HasRaycastTarget(node) || !placement.Contains(screenPoint)) return;
    top = &node;
    topSorting = placement.sorting;
  });
  return top;
}

// The topmost target blocks those beneath it: if neither it nor an ancestor handles presses, the
// result is null even with a button underneath.
Node* EventSystem::PressTargetAt(Vec2 screenPoint) { return Handling<PressHandler>(Raycast(screenPoint)); }

PressMap::PressMap() {
  WalkPlaced(App::Root(), Placement::Of(App::Root()), [&](Node& node, const Placement& placement) {
    if (placement.blocksRaycasts && HasRaycastTarget(node)) _targets.emplace_back(&node, placement);
  });
  std::ranges::stable_sort(_targets, [](const auto& a, const auto& b) { return a.second.sorting < b.second.sorting; });
  // Sorting upwards and then reversing puts the later of two equals first, as Raycast does. With A
  // and C sorted at 1 and B at 0, the walk A, B, C becomes B, A, C and then C, A, B.
  std::ranges::reverse(_targets);
}

Node* PressMap::TargetAt(Vec2 screenPoint) const {
  const auto top =
      std::ranges::find_if(_targets, [&](const auto& target) { return target.second.Contains(screenPoint); });
  return top != _targets.end() ? Handling<PressHandler>(top->first) : nullptr;
}

void EventSystem::SendClick(Node& node, const PointerEvent& event) { Send(node, &PressHandler::OnPointerClick, event); }

Node* EventSystem::Selected() const { return App::Get<Dispatcher>().selected.Get(); }

void EventSystem::OnEnable() { App::Get<Dispatcher>().live.emplace_back(this); }

void EventSystem::OnDisable() {
  Dispatcher& dispatcher = App::Get<Dispatcher>();
  std::erase(dispatcher.live, Ref<EventSystem>(this));
  dispatcher.selected = nullptr;
  // A hook may have led here, with its Pointer still in use, so the dispatcher is left to release
  // the pointers on its next frame.
  dispatcher.interrupted = true;
}

void MakeTouchTarget(Node& node) {
  Graphic* graphic = node.Get<Graphic>();
  (graphic ? *graphic : node.Add<Graphic>()).SetRaycastTarget(true);
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) { return Placement::Of(node).toScreen.Inverse() * screenPoint; }

}  // namespace engine
