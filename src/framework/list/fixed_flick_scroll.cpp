/*
 * Brings a recycling list to rest on whole items. The end of a drag turns the distance covered
 * into a new `_itemIndex`, and `OnUpdate` then brings the list to `MasterPosition` over the next
 * frames: by velocity while inertia lasts, otherwise by `Glide`, with `FixedPosition` as the last
 * step. `_isAutoAdjustment` stays set for as long as that work is pending. The controller
 * translates raw item numbers into content indexes and hands recycled views to the registered
 * handler.
 */
#include "framework/list/fixed_flick_scroll.h"

namespace KELMO_APP::UI {

FlickTuning FixedFlickScrollRect::Tuning() const {
  const FlickValue* value = GetNode().Get<FlickValue>();
  return value ? value->Tuning() : FlickTuning{};
}

InfiniteScroll& FixedFlickScrollRect::GetInfiniteScroll() const {
  // Looked up on first use and then kept, so an `InfiniteScroll` has to exist below this node by
  // the first call.
  if (!_infiniteScroll) _infiniteScroll = GetNode().GetInChildren<InfiniteScroll>();
  return *_infiniteScroll;
}

float FixedFlickScrollRect::Velocity() const { return Along(ScrollView::Velocity(), GetInfiniteScroll().ListAxis()); }

float FixedFlickScrollRect::MasterPosition() const {
  // The position falls as the index grows: with items of 100, item 3 rests at -300.
  return -GetInfiniteScroll().ItemScale() * static_cast<float>(_itemIndex);
}

void FixedFlickScrollRect::SetIndex(int index) {
  _itemIndex = index;
  // With the drag flag down, an `OnEndDrag` that still arrives cannot replace the index set here.
  _isDrag = false;
  SetVelocity({});
  FixedPosition();
}

void FixedFlickScrollRect::MoveIndex(int delta) {
  // Only the target changes here and it is not clamped; `OnUpdate` does the moving.
  _itemIndex += delta;
  _isAutoAdjustment = true;
}

void FixedFlickScrollRect::FixedPosition() {
  GetInfiniteScroll().SetAnchoredPosition(MasterPosition());
  _isAutoAdjustment = false;
}

void FixedFlickScrollRect::OnBeginDrag(const PointerEvent& event) {
  ScrollRectExtension::OnBeginDrag(event);
  _isDrag = true;
  _isAutoAdjustment = true;
  _beginDragPosition = AnchoredPosition();
}

void FixedFlickScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollRectExtension::OnEndDrag(event);
  // If `SetIndex` or `OnDisable` has already ended the drag, its index must stand.
  if (!std::exchange(_isDrag, false)) return;
  _itemIndex = CalculateIndex();

  const FlickTuning tuning = Tuning();
  // A slow release is no fling: at zero velocity the inertia step declines, and `Glide` takes
  // over.
  const bool tooSlow = tuning.isFlickInertiaEnabled && std::abs(Velocity()) < tuning.velocityRange;
  if (tuning.isFlickInertiaStop || tooSlow) SetVelocity({});
}

// A hidden list hears no end of its drag.
void FixedFlickScrollRect::OnDisable() {
  ScrollRectExtension::OnDisable();
  _isDrag = false;
}

int FixedFlickScrollRect::CalculateIndex() const {
  const FlickTuning tuning = Tuning();
  // Positions fall on the way forward, so a drag from 0 to -130 gives +130.
  const float forward = _beginDragPosition - AnchoredPosition();
  if (std::abs(forward) < GetInfiniteScroll().ItemSize() * tuning.flickMoveRange) return _itemIndex;

  const int step = tuning.isOneItemMoveForced ? 1 : GetIndexMovement(std::abs(forward));
  const int index = _itemIndex + (forward > 0 ? step : -step);
  // The inner `max` keeps the upper bound at 0 for empty content, because `std::clamp` needs
  // ordered bounds.
  return IsInfinityFlick() ? index : std::clamp(index, 0, std::max(_contentMax - 1, 0));
}

int FixedFlickScrollRect::GetIndexMovement(float distance) const {
  // At least 1, so that an item shorter than one unit does not divide by zero.
  const int size = std::max(static_cast<int>(GetInfiniteScroll().ItemScale()), 1);
  // With a size of 100 and a range of 0.5, a distance of 260 gives 2 whole items and a rest of 60,
  // hence 3; a distance of 240 gives 2.
  const auto [whole, rest] = std::div(static_cast<int>(distance), size);
  return static_cast<float>(rest) >= Tuning().flickMoveRange * static_cast<float>(size) ? whole + 1 : whole;
}

void FixedFlickScrollRect::OnUpdate() {
  // The order matters: `Glide` runs only when inertia has not claimed the frame, and the snap
  // below only when neither has work left.
  if (_isDrag || !_isAutoAdjustment || IsFlickInertiaUpdate() || Glide()) return;
  SetVelocity({});
  FixedPosition();
}

/// Takes a step towards the target; false when there is no step left to take.
bool FixedFlickScrollRect::Glide() {
  const FlickTuning tuning = Tuning();
  const float position = AnchoredPosition();
  const double remaining = MasterPosition() - position;
  if (std::abs(remaining) <= tuning.scrollStopRange) return false;
  GetInfiniteScroll().SetAnchoredPosition(position + static_cast<float>(remaining * Time::Delta() * tuning.power));
  // A step too small to change the float counts as arrival; otherwise the glide could go on
  // without ever reaching its target.
  return AnchoredPosition() != position;
}

bool FixedFlickScrollRect::IsFlickInertiaUpdate() {
  const FlickTuning tuning = Tuning();
  if (!tuning.isFlickInertiaEnabled || !IsScrolling()) return false;
  // Returning true while still within one item of the target keeps `Glide` from pulling against
  // the velocity.
  if (std::abs(MasterPosition() - AnchoredPosition()) < GetInfiniteScroll().ItemSize()) return true;

  // A whole item has gone by: count it in the direction of travel, which is forward when the content moves up in a
  // vertical list or left in a horizontal one, and rest exactly on it, so that the list moves item by item.
  _itemIndex += (Velocity() > 0) == IsVertical() ? 1 : -1;
  // Below the range the run ends here and the adjustment flag drops; above it the flag stays, and
  // the next item is measured from this new rest position.
  if (std::abs(Velocity()) < tuning.velocityRange) {
    SetVelocity({});
    FixedPosition();
  } else {
    GetInfiniteScroll().SetAnchoredPosition(MasterPosition());
  }
  return true;
}

void FixedFlickScrollController::Register(int contentLength, UpdateItemHandler onUpdateItemsForActual,
                                          Action onPostSetupItems) {
  SetContentLength(contentLength);
  _onUpdateItemsForActual = std::move(onUpdateItemsForActual);
  _onPostSetupItems = std::move(onPostSetupItems);
}

void FixedFlickScrollController::SetContentLength(int length) {
  _contentLength = length;
  // The scroll view clamps its index by this count, so the two lengths must change together.
  _fixedScroll->SetContentMax(length);
}

int FixedFlickScrollController::ConvertIndex(int itemNumber) const {
  if (_contentLength == 0) return -1;
  if (!_fixedScroll->IsInfinityFlick()) return itemNumber;
  // `%` keeps the sign of the dividend, hence the second round: with 5 entries, -1 gives -1, then
  // 4, then 4.
  return (itemNumber % _contentLength + _contentLength) % _contentLength;
}

float FixedFlickScrollController::ScrollAreaSize() const {
  return GetInfiniteScroll().ItemScale() * static_cast<float>(_contentLength);
}

void FixedFlickScrollController::OnUpdateItem(int itemNumber, Node& view) {
  const int index = ConvertIndex(itemNumber);
  // A bounded list hides the views beyond its ends, yet the handler is still called for them and
  // must accept an index out of range.
  if (!_fixedScroll->IsInfinityFlick()) view.SetActive(index >= 0 && index < _contentLength);
  if (_onUpdateItemsForActual) _onUpdateItemsForActual(index, itemNumber, view);
}

void FixedFlickScrollController::OnPostSetupItems() {
  if (_onPostSetupItems) _onPostSetupItems();
}

void FixedFlickScrollController::OnCreate() {
  if (_fixedScroll->IsInfinityFlick()) return;
  // The size comes from the content length known at this moment.
  _fixedScroll->IsVertical() ? GetNode().SetHeight(ScrollAreaSize()) : GetNode().SetWidth(ScrollAreaSize());
}

void FixedFlickScrollController::FollowList() {
  // A second subscription would fill each recycled view twice.
  if (_following.IsRunning()) return;
  _following = GetInfiniteScroll().OnUpdateItem().Subscribe(
      *this, [this](const InfiniteScroll::ItemUpdateEvent& event) { OnUpdateItem(event.itemNumber, *event.view); });
}

}  // namespace KELMO_APP::UI
