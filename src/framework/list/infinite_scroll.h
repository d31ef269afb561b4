#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/namespaces.h"

namespace KELMO_APP::UI {

/// A component beside an `InfiniteScroll` that fills its views when they are made.
class IInfiniteScrollSetup {
 public:
  virtual void OnPostSetupItems() = 0;
  virtual void OnUpdateItem(int itemNumber, Node& view) = 0;

 protected:
  ~IInfiniteScrollSetup() = default;
};

/// A recycling list on the content node of a scroll view: a few views in a line, of which the one that leaves at one
/// end comes back at the other under a new item number. The numbers are not wrapped, and may be negative.
class InfiniteScroll : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  /// Builds one view and gives its node its size; any `Template` will do.
  using Prototype = std::function<void(Node&)>;

  struct ItemUpdateEvent {
    int itemNumber;
    Node* view;
  };

  static constexpr int DefaultItemCount = 9;

  /// The views are made just before the list's first update. Item n lies n item sizes from the views' anchor.
  explicit InfiniteScroll(Prototype itemPrototype, int itemCount = DefaultItemCount,
                          Direction direction = Direction::Vertical);

  int InstantateItemCount() const { return _instantateItemCount; }
  /// The views in layout order.
  std::span<const Ref<Node>> Items() const { return _items; }
  bool IsVerticalDirection() const { return _direction == Direction::Vertical; }
  Axis ListAxis() const { return IsVerticalDirection() ? Axis::Vertical : Axis::Horizontal; }

  /// The prototype's length along the list.
  float ItemScale() const;
  virtual float ItemSize() const { return ItemScale(); }

  /// How far the list has scrolled; it falls on the way forward, whatever the direction.
  float AnchoredPosition() const;
  void SetAnchoredPosition(float position);

  /// Tells which view now stands for which item.
  const Observable<ItemUpdateEvent>& OnUpdateItem() const { return _onUpdateItem; }
  /// Raises `OnUpdateItem` for every view, so that each is refilled in place.
  void ResetItem();

  /// The per-frame step.
  virtual void UpdateList() { Recycle(); }

 protected:
  void OnStart() override;
  void OnUpdate() override { UpdateList(); }

  virtual Node& CreateItem(const Prototype& prototype);
  void Recycle();
  /// The item number of the first view, and the list position at which that view is at the origin.
  int CurrentItemNo() const { return _currentItemNo; }
  float FirstSlotPosition() const { return -ItemScale() * static_cast<float>(_currentItemNo); }

 private:
  Vec2 PointAt(float distance) const { return IsVerticalDirection() ? Vec2{0, -distance} : Vec2{distance, 0}; }
  Node& PlaceInSlot(Node& view, int itemNumber) const;

  Prototype _itemPrototype;
  int _instantateItemCount;
  Direction _direction;
  Subject<ItemUpdateEvent> _onUpdateItem;
  std::vector<Ref<Node>> _items;
  int _currentItemNo = 0;
  mutable std::optional<float> _itemScale;
};

/// Forgives a shaky finger: when a drag hardly scrolls, the control that was pressed still gets its tap.
class ScrollRectExtension : public ScrollView {
 public:
  /// Whether the present press has moved the list faster than a wobbling finger would.
  const ReactiveProperty<bool>& IsValueChange() const { return _isValueChange; }

  /// Takes away the press in progress, and lets the scroll view settle as after a drag.
  static void TapForceCancel(ScrollView& scrollView);

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  static constexpr float Threshold = 10;

  Ref<Node> _selectObject;
  ReactiveProperty<bool> _isValueChange;
};

}  // namespace KELMO_APP::UI
