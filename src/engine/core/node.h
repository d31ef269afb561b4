#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Node;

/// Behaviour or looks attached to a node.
///
/// `OnCreate` runs when the node first becomes active in the tree, parents first; `OnStart` before the first update;
/// `OnDestroy` only after an `OnCreate`. Routines, subscriptions and tweens go on while the node is inactive.
class Component : public Object {
 public:
  /// Lets the per-frame passes find the components that concern them without a dynamic cast.
  enum class Role : std::uint8_t { Behaviour, Graphic, Sprite, Canvas, Group, Mask, Layout };

  explicit Component(Role role = Role::Behaviour) : _role(role) {}

  /// Not available in the constructor.
  Node& GetNode() const { return *_node; }
  Role GetRole() const { return _role; }

  bool IsComponentEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on a node that is active in the tree.
  bool IsLive() const { return _live; }

 protected:
  /// Runs as soon as the component has its node, active or not: the place to add the components that it relies on.
  virtual void OnAttach() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

 private:
  friend class App;
  friend class Node;

  void SyncHooks();
  void StartOnce();
  void Tick(void (Component::*hook)());

  Node* _node = nullptr;
  Role _role;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _live = false;
};

/// Points of a rectangle, as fractions of its size from the lower left corner.
struct Anchor {
  static constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
  static constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
  static constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

/// An element of the scene tree. It owns its children and components, and has a rectangle laid out against its
/// parent's: y points up, and later siblings are drawn on top.
class Node final : public Object {
 public:
  explicit Node(std::string name) : _name(std::move(name)) {}
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // The tree

  Node* Parent() const { return _parent; }
  std::span<const std::unique_ptr<Node>> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// The descendant at a path of names such as "Body/Arm", or null.
  Node* Find(std::string_view path);

  Node& AddChild(std::string name);
  Node& AddChild(std::unique_ptr<Node> child);
  /// Moves this node to the end of another's children, keeping its local layout.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Node& SetActive(bool active);
  bool IsActive() const { return _active; }
  bool IsActiveInTree() const { return _activeInTree; }

  /// Removes the node and all below it at the end of the frame.
  void Destroy();
  void DestroyChildren();

  // Components

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  /// The first component that is a T (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Looks on this node, then on its ancestors.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }
  /// Looks on this node, then below it, inactive nodes included.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (std::size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    Visit(includeInactive, [&](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }

  // Layout. A new node is an empty rectangle in the middle of its parent.

  /// Pins this node's `anchor` point to the same point of its parent, moved by `position`.
  Node& Place(Vec2 anchor, Vec2 position, Vec2 size);
  /// Covers the parent, less the insets.
  Node& Stretch(Insets insets = {}) { return Stretch({0, 0}, {1, 1}, insets); }
  /// Covers the part of the parent between two anchors, less the insets.
  Node& Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  Node& SetPivot(Vec2 pivot);

  /// The pivot's offset from the anchors.
  Vec2 Position() const { return _position; }
  Node& SetPosition(Vec2 position);
  Node& SetX(float x) { return SetPosition({x, _position.y}); }
  Node& SetY(float y) { return SetPosition({_position.x, y}); }

  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  Node& SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return SizeIn(ParentSize()); }
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width) { return SetSize({width, Size().y}); }
  Node& SetHeight(float height) { return SetSize({Size().x, height}); }
  /// Sets the lower left and upper right corners as offsets from the two anchors.
  Node& SetOffsets(Vec2 min, Vec2 max);

  Vec2 Scale() const { return _scale; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  /// Degrees, anticlockwise.
  float Rotation() const { return _rotation; }
  Node& SetRotation(float degrees);

  /// The rectangle in this node's own space, whose origin is the pivot.
  Rect LocalRect() const { return RectIn(ParentSize()); }
  /// The pivot in the parent's space.
  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  Node& SetLocalPosition(Vec2 position) { return SetPosition(_position + position - LocalPosition()); }
  Affine LocalToWorld() const;
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  Node& SetWorldPosition(Vec2 position);

  /// The same figures for a pass over the tree, which already knows the parent's rectangle.
  Rect RectIn(Vec2 parentSize) const;
  Affine TransformIn(const Rect& parentRect) const;

 private:
  friend class App;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void MarkActive(bool parentActive);
  void SyncHooks();
  void Dismantle();
  void RetireAll();
  void CollectEnabled(std::vector<Component*>& into) const;
  void Visit(bool includeInactive, const std::function<void(Component&)>& visit) const;

  Vec2 ParentSize() const { return _parent ? _parent->Size() : Vec2{}; }
  Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
  Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (_anchorMax - _anchorMin) + _sizeDelta; }
  Vec2 PositionIn(const Rect& parentRect) const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;
  Vec2 _anchorMin = Anchor::Center;
  Vec2 _anchorMax = Anchor::Center;
  Vec2 _pivot = Anchor::Center;
  Vec2 _position;
  Vec2 _sizeDelta;
  Vec2 _scale{1, 1};
  float _rotation = 0;
  bool _active = true;
  bool _activeInTree = false;
};

/// Builds a node tree on the fresh node that it is given, and returns the component that stands for it.
template <class T>
using Template = std::function<T&(Node&)>;

/// Runs a template off the tree and then adds the result to `parent`, so that no hook sees it half built.
template <class F>
auto& Instantiate(const F& build, Node& parent, std::string name = {}) {
  auto node = std::make_unique<Node>(std::move(name));
  auto& made = build(*node);
  parent.AddChild(std::move(node));
  return made;
}

}  // namespace engine
