#pragma once

#include <functional>

#include "framework/list/infinite_scroll.h"

namespace KELMO_APP::UI {

struct FlickTuning {
  /// How much of the way to its target the list glides in a second.
  float power = 10;
  /// A drag that moves the list at all moves it by exactly one item.
  bool isOneItemMoveForced = false;
  /// The share of an item that counts as a whole one.
  float flickMoveRange = 0.5f;
  /// Closer than this, the glide snaps onto its target.
  float scrollStopRange = 0.1f;
  /// After a release, the velocity carries the list on item by item, until it falls below `velocityRange`.
  bool isFlickInertiaEnabled = false;
  float velocityRange = 100;
  /// Every release zeroes the velocity.
  bool isFlickInertiaStop = false;
};

/// The tuning of the `FixedFlickScrollRect` on the same node, which has the default one without it.
class FlickValue : public Component {
 public:
  explicit FlickValue(FlickTuning tuning = {}) : _tuning(tuning) {}

  const FlickTuning& Tuning() const { return _tuning; }

 private:
  FlickTuning _tuning;
};

/// The scroll view of a recycling list that snaps, so that it never stops between two items. The list is endless
/// when the movement is `Unrestricted`.
class FixedFlickScrollRect : public ScrollRectExtension {
 public:
  FlickTuning Tuning() const;
  InfiniteScroll& GetInfiniteScroll() const;

  /// The raw number of the item that rests at the origin.
  int ItemIndex() const { return _itemIndex; }
  void SetItemIndex(int index) { _itemIndex = index; }
  /// The item that the present drag would settle on.
  int NowScrollingIndex() const { return CalculateIndex(); }
  int ContentMax() const { return _contentMax; }
  void SetContentMax(int count) { _contentMax = count; }

  bool IsDrag() const { return _isDrag; }
  void SetDrag(bool drag) { _isDrag = drag; }
  /// Whether the list is gliding to `ItemIndex`.
  bool IsAutoAdjustment() const { return _isAutoAdjustment; }
  void SetAutoAdjustment(bool glide) { _isAutoAdjustment = glide; }
  /// Along the list.
  float Velocity() const;
  bool IsScrolling() const { return Velocity() != 0; }
  bool IsVertical() const { return GetInfiniteScroll().IsVerticalDirection(); }
  bool IsInfinityFlick() const { return GetMovement() == Movement::Unrestricted; }

  /// The list position at which `ItemIndex` rests.
  virtual float MasterPosition() const;

  /// Jumps to an item.
  void SetIndex(int index);
  /// Glides by that many items.
  void MoveIndex(int delta);
  /// Ends the glide on its target.
  void FixedPosition();
  /// Runs the list's per-frame step now.
  void ForceScrollUpdate() { GetInfiniteScroll().UpdateList(); }
  void ResetItem() { GetInfiniteScroll().ResetItem(); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

  /// Lets the velocity carry the list, and tells whether it did.
  virtual bool IsFlickInertiaUpdate();

 private:
  float AnchoredPosition() const { return GetInfiniteScroll().AnchoredPosition(); }
  int CalculateIndex() const;
  int GetIndexMovement(float distance) const;
  bool Glide();

  mutable Ref<InfiniteScroll> _infiniteScroll;
  bool _isDrag = false;
  int _contentMax = 0;
  int _itemIndex = 0;
  bool _isAutoAdjustment = true;
  float _beginDragPosition = 0;
};

/// Sits beside the `InfiniteScroll` of a fixed-flick list, turns its raw item numbers into indexes of the screen's
/// content, and lets the screen fill the views that are recycled.
class FixedFlickScrollController : public Component, public IInfiniteScrollSetup {
 public:
  using UpdateItemHandler = std::function<void(int index, int actualIndex, Node& view)>;

  explicit FixedFlickScrollController(Ref<FixedFlickScrollRect> fixedScroll) : _fixedScroll(std::move(fixedScroll)) {}

  void Register(int contentLength, UpdateItemHandler onUpdateItemsForActual, Action onPostSetupItems);

  int ContentLength() const { return _contentLength; }
  void SetContentLength(int length);

  /// The content index of a raw item number: wrapped in an endless list, -1 in an empty one.
  int ConvertIndex(int itemNumber) const;
  int Index() const { return ConvertIndex(ActualIndex()); }
  int ActualIndex() const { return _fixedScroll->ItemIndex(); }
  int InstantateItemCount() const { return GetInfiniteScroll().InstantateItemCount(); }
  /// How many items the centre lies beyond the origin.
  int CenterDifference() const { return InstantateItemCount() / 2; }
  virtual float ScrollAreaSize() const;

  InfiniteScroll& GetInfiniteScroll() const { return _fixedScroll->GetInfiniteScroll(); }

  void OnUpdateItem(int itemNumber, Node& view) override;
  void OnPostSetupItems() override;

 protected:
  void OnCreate() override;
  void OnStart() override { FollowList(); }

  /// Refills the views that the list moves from now on.
  void FollowList();

 private:
  Ref<FixedFlickScrollRect> _fixedScroll;
  int _contentLength = 0;
  UpdateItemHandler _onUpdateItemsForActual;
  Action _onPostSetupItems;
  Handle _following;
};

}  // namespace KELMO_APP::UI
