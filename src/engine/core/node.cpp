/*
 * Keeps the scene tree, tells components of its changes and works out where each rectangle lies. A
 * change of activity first settles the flags of a whole subtree, then lets each component compare
 * them with the hooks it has already had. `Destroy` only queues a node, which the app dismantles
 * and frees later in its step. Layout is stored as anchors, pivot and offsets and computed from
 * the ancestors on each read, so the setters have nothing to refresh.
 */
#include "engine/core/node.h"

#include <numbers>

#include "engine/core/app.h"
#include "engine/core/errors.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_node) SyncHooks();
}

void Component::SyncHooks() {
  // Each flag is set before its hook runs, so a hook that leads back here does not set itself off
  // again. `OnCreate` runs even for a disabled component, and may change `_enabled` or the node's
  // activity, so `live` is worked out after it.
  if (_node->IsActiveInTree() && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });
  const bool live = _enabled && _node->IsActiveInTree();
  if (std::exchange(_live, live) != live) Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::StartOnce() {
  if (_started) return;
  SyncHooks();
  // A component that is not live stays unstarted and gets another try in a later frame.
  _started = _live;
  if (_started) Guarded([this] { OnStart(); });
}

void Component::Tick(void (Component::*hook)()) {
  if (_live && _started) Guarded([&] { (this->*hook)(); });
}

// Runs no hooks: `OnDisable` and `OnDestroy` come from `Dismantle`, which must have run before.
Node::~Node() {
  // Normally done already, but not for a tree that was never attached.
  for (const auto& component : _components) component->Retire();
  Retire();
}

Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  // Takes the first child of that name; a later namesake is not tried if the rest of the path
  // fails.
  const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
  if (child == _children.end()) return nullptr;
  return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *_children.emplace_back(std::move(child));
  added._parent = this;
  added.RefreshActive();
  return added;
}

// Needs a parent. The node is moved out before its slot is erased, or the erase would free it. Its
// activity flags stay as they were, so a move between two active parents runs no hooks.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto slot = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  _parent = nullptr;
  return self;
}

void Node::SetParent(Node& parent) {
  if (!_parent) throw std::logic_error("only a node with a parent can move to another");
  parent.AddChild(Detach());
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto first = _parent->_children.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
  // Shifts only the nodes in between. In A B C D, moving A to 2 gives B C A D, and moving D to 1
  // gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

Node& Node::SetActive(bool active) {
  if (std::exchange(_active, active) != active) RefreshActive();
  return *this;
}

void Node::RefreshActive() {
  const bool parentActive = _parent && _parent->_activeInTree;
  if (_activeInTree == (_active && parentActive)) return;
  // The whole subtree is marked before the first hook, so hooks see settled flags everywhere
  // below.
  MarkActive(parentActive);
  SyncHooks();
}

void Node::MarkActive(bool parentActive) {
  _activeInTree = _active && parentActive;
  for (const auto& child : _children) child->MarkActive(_activeInTree);
}

// Hooks may add components and children, hence the indexes here and below.
void Node::SyncHooks() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->SyncHooks();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SyncHooks();
}

void Node::Destroy() { App::Current()._doomed.emplace_back(this); }

void Node::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

// Works in passes over the subtree: live components get `OnDisable`, then created ones get
// `OnDestroy`, and only then is anything retired, so hooks can still reach one another's
// components.
void Node::Dismantle() {
  _active = false;
  MarkActive(false);
  SyncHooks();
  for (Component* component : GetAllInChildren<Component>(true)) {
    if (component->_created) Guarded([&] { component->OnDestroy(); });
  }
  RetireAll();
}

void Node::RetireAll() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Retire();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RetireAll();
  Retire();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._node = this;
  // Comes after `_node` is set, since it may use the node, and before the other hooks, so that the
  // components it adds are in place for `OnCreate`.
  attached.OnAttach();
  attached.SyncHooks();
  return attached;
}

void Node::CollectEnabled(std::vector<Component*>& into) const {
  for (const auto& component : _components) {
    if (component->_enabled) into.push_back(component.get());
  }
  for (const auto& child : _children) {
    if (child->_active) child->CollectEnabled(into);
  }
}

void Node::Visit(bool includeInactive, const std::function<void(Component&)>& visit) const {
  for (const auto& component : _components) visit(*component);
  for (const auto& child : _children) {
    if (includeInactive || child->_active) child->Visit(includeInactive, visit);
  }
}

Node& Node::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetPosition(position).SetSizeDelta(size);
}

Node& Node::Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
  // Insets point inwards but offsets point right and up, so the right and top ones change sign.
  return SetAnchors(anchorMin, anchorMax).SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  return *this;
}

Node& Node::SetPosition(Vec2 position) {
  _position = position;
  return *this;
}

Node& Node::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  return *this;
}

// Reverses `SizeIn` for the parent's present size: stretched across a parent 200 wide, a width of
// 150 is stored as -50. Set the anchors first.
Node& Node::SetSize(Vec2 size) { return SetSizeDelta(size - ParentSize() * (_anchorMax - _anchorMin)); }

// Uses the current pivot, so set that first. With a pivot of 0.5, offsets of 10 and -10 give a
// size delta of -20 and a position of 10 - 10 = 0.
Node& Node::SetOffsets(Vec2 min, Vec2 max) { return SetSizeDelta(max - min).SetPosition(min + (max - min) * _pivot); }

Node& Node::SetScale(Vec2 scale) {
  _scale = scale;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  _rotation = degrees;
  return *this;
}

Rect Node::RectIn(Vec2 parentSize) const {
  const Vec2 size = SizeIn(parentSize);
  return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 Node::PositionIn(const Rect& parentRect) const {
  // The pivot also picks the reference point between the anchors: anchors at 0.25 and 0.75 with a
  // pivot of 0.5 refer to the parent's middle.
  return parentRect.Min() + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot) + _position;
}

Affine Node::TransformIn(const Rect& parentRect) const {
  if (_rotation == 0) return {{_scale.x, 0}, {0, _scale.y}, PositionIn(parentRect)};
  const float radians = _rotation * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {Vec2{cosine, sine} * _scale.x, Vec2{-sine, cosine} * _scale.y, PositionIn(parentRect)};
}

Affine Node::LocalToWorld() const {
  const Affine local = TransformIn(ParentRect());
  return _parent ? _parent->LocalToWorld() * local : local;
}

Node& Node::SetWorldPosition(Vec2 position) {
  // The parent's inverse brings the point into the parent's space, where `SetLocalPosition` shifts
  // the offset and leaves the anchors alone.
  return SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse() * position : position);
}

}  // namespace engine
