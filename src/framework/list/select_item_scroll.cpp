/*
 * Lays out a vertical recycling list whose items differ in size and bend sideways around a centre
 * item. In each active frame `UpdateList` recycles the views, stacks them by size and then offsets
 * them along the arc. The sizes come through `_measures`, which the controller's `Register` fills
 * and which the layout calls without checking. For the opening animation, `SlideSetting` gathers
 * the views and records their heights, and `SlideInAsync` spreads them out again. The scroll view
 * computes its rest positions from the same measures.
 */
#include "framework/list/select_item_scroll.h"

namespace KELMO_APP::UI {

SelectItemInfiniteScroll::SelectItemInfiniteScroll(Prototype itemPrototype, int itemCount, float slideSize,
                                                   float addSlideSize)
    : InfiniteScroll(std::move(itemPrototype), itemCount), _slideSize(slideSize), _addSlideSize(addSlideSize) {}

void SelectItemInfiniteScroll::OnStart() {
  InfiniteScroll::OnStart();
  // Kept in order of creation: `Recycle` rotates `Items()` but not this list, so a subscriber is
  // found by its item number and not by its place.
  for (const Ref<Node>& view : Items()) _subscribers.emplace_back(view->GetInChildren<SelectItemSubscriberBase>());
}

float SelectItemInfiniteScroll::ItemSize() const {
  return _subscribers.empty() ? ItemScale() : _measures.GetCenterItemSize(_subscribers);
}

void SelectItemInfiniteScroll::UpdateList() {
  // Recycling stops as well, which keeps each view at its place during a slide.
  if (!_isActive) return;
  ItemUpdate();
  FixedItemPosition();
}

void SelectItemInfiniteScroll::FixedItemPosition() {
  if (Items().empty()) return;
  // Stacking sets x to 0, so the sideways offsets have to come second.
  SetupItemPosition();
  Slide();
}

SelectItemInfiniteScroll::Center SelectItemInfiniteScroll::FindCenter() const {
  // With items of 100, the first slot at 0 and the list at -130, this is 1.3; the nearest step is
  // 1 and the fraction 0.3. With 9 views the centre is then place 4 + 1 = 5.
  const float scrolled = (FirstSlotPosition() - AnchoredPosition()) / ItemScale();
  // Exactly half way, the centre stays where it was.
  const float nearest = std::ceil(scrolled - 0.5f);
  const int place = std::max(_measures.GetCenterIndex() + static_cast<int>(nearest), InstantateItemCount() / 2);
  return {place, scrolled - nearest};
}

float SelectItemInfiniteScroll::CenterY() const {
  const int place = FindCenter().place;
  return place < std::ssize(Items()) ? Items()[place]->Position().y : 0;
}

float SelectItemInfiniteScroll::SlideSize(int distance) const {
  const auto steps = static_cast<float>(std::abs(distance));
  // An arithmetic series: with both sizes at -10, distances 1, 2 and 3 give -10, -30 and -60. The
  // sign of the distance is dropped, so both sides of the centre bend the same way.
  return steps * _slideSize + steps * (steps - 1) / 2 * _addSlideSize;
}

/// Between two rest positions, a view slides from its own offset towards that of the place above it.
float SelectItemInfiniteScroll::SlideOf(int place, Center center) const {
  const int distance = place - center.place;
  // With those sizes, a view two places below the centre at fraction 0.3 lies between -30 and -10,
  // at -24.
  return Lerp(SlideSize(distance), SlideSize(distance - 1), center.fraction);
}

void SelectItemInfiniteScroll::RaiseCenter(Center center) const {
  // The last sibling is drawn in front. `Items()` keeps its own order, so places are unaffected.
  if (center.place < std::ssize(Items())) Items()[center.place]->SetAsLastSibling();
}

/// Stacks the views so that the largest keeps its slot and pushes the others up and down by half its extra size.
template <class SizeAt>
void SelectItemInfiniteScroll::Stack(float largest, SizeAt sizeAt) const {
  // With slots of 100 and sizes 100, 100, 180, 100 from item 0, top starts at 90 and the centres
  // fall at 40, -60, -200 and -340. The large view keeps its slot at -200, and the others are 40
  // away from theirs.
  float top = FirstSlotPosition() + largest / 2;
  for (int place = 0; place < std::ssize(Items()); ++place) {
    const float size = sizeAt(place);
    Items()[place]->SetPosition({0, top - size / 2});
    top -= size;
  }
}

void SelectItemInfiniteScroll::SetupItemPosition() {
  const auto sizeAt = [this](int place) { return _measures.GetItemSize(CurrentItemNo() + place); };
  // Starting from the item scale leaves the views on their plain slots when all of them have that
  // size.
  float largest = ItemScale();
  for (int place = 0; place < std::ssize(Items()); ++place) largest = std::max(largest, sizeAt(place));
  Stack(largest, sizeAt);
}

void SelectItemInfiniteScroll::Slide() {
  const Center center = FindCenter();
  for (int place = 0; place < std::ssize(Items()); ++place) Items()[place]->SetX(SlideOf(place, center));
  RaiseCenter(center);
}

void SelectItemInfiniteScroll::SlideSetting() {
  // Brings the item numbers up to date with the list position before places are worked out.
  ItemUpdate();
  const int center = FindCenter().place;
  const float largest = _measures.GetMaxItemSize();
  Stack(largest, [&](int place) { return place == center ? largest : _measures.GetDefaultItemSize(); });

  // Read after stacking, which has just set the centre view's height.
  const float centerY = CenterY();
  _slidePositions.clear();
  for (const Ref<Node>& view : Items()) {
    _slidePositions.push_back(view->Position().y);
    view->SetPosition({0, centerY});
  }
}

Sequence SelectItemInfiniteScroll::MoveAll(Tween (*move)(Node&, float, float),
                                           const std::function<float(int place)>& targetAt) {
  Sequence phase(*this);
  for (int place = 0; place < std::ssize(Items()); ++place) {
    // Joined tweens run side by side, so a phase lasts `AnimationTime` however many views there
    // are.
    phase.Join(move(*Items()[place], targetAt(place), AnimationTime));
  }
  return phase;
}

Task<> SelectItemInfiniteScroll::SlideInAsync() {
  // Nothing to spread out until `SlideSetting` has recorded the heights.
  if (_slidePositions.empty()) co_return;
  const Center center = FindCenter();
  RaiseCenter(center);
  const Sequence slide(*this);
  // Heights are matched by place, so the views must not be recycled between `SlideSetting` and
  // this point.
  slide.Append(MoveAll(MoveYTo, [this](int place) { return _slidePositions.at(place); }));
  slide.Append(MoveAll(MoveXTo, [&](int place) { return SlideOf(place, center); }));
  co_await slide;
}

Task<> SelectItemInfiniteScroll::SlideOutAsync() {
  const Sequence slide(*this);
  // The reverse of sliding in: the arc flattens first, then the views gather at the centre's
  // height.
  slide.Append(MoveAll(MoveXTo, [](int) { return 0.f; }));
  slide.Append(MoveAll(MoveYTo, [centerY = CenterY()](int) { return centerY; }));
  co_await slide;
}

float SelectItemScrollRect::CalculateMasterPosition(int index) const {
  // With 5 entries totalling 580 and a default size of 100, index 7 is one turn and 2 items, so
  // -780. Division truncates towards zero, so index -3 is no turn and -3 items, giving 300. Empty
  // content counts as no turns.
  const int turns = ContentMax() == 0 ? 0 : index / ContentMax();
  const int rest = index - turns * ContentMax();
  const auto& defaultSize = List().GetMeasures().GetDefaultItemSize;
  // The first frames of a screen can come before its sizes are registered.
  const int itemSize = static_cast<int>(defaultSize ? defaultSize() : List().ItemScale());
  return -static_cast<float>(_totalContentSize * turns + rest * itemSize);
}

void SelectItemScrollRect::CalclateScrollAreaSize() {
  _totalContentSize = 0;
  // Each size is cut to a whole number before it is added, as the default size is above. The
  // content count and the measures have to be in place first.
  for (int i = 0; i < ContentMax(); ++i) _totalContentSize += static_cast<int>(List().GetMeasures().GetItemSize(i));
}

void SelectItemScrollRect::SetScrollActive(bool isActive) {
  // `SetIndex` also clears the drag and the velocity, so nothing carries the list on while its
  // layout is off.
  if (!isActive) SetIndex(ItemIndex());
  List().SetScrollActive(isActive);
}

void SelectItemScrollController::Register(std::function<float(int)> onGetItemSize,
                                          std::function<float()> onGetDefaultItemSize,
                                          std::function<float()> onGetMaxItemSize) {
  _onGetItemSize = std::move(onGetItemSize);
  // `OnStart` does nothing in this class, so the subscription is made here.
  FollowList();
  // Throws `std::bad_cast` if the list is of another type. The measures below capture this
  // controller, so it must live as long as the list uses them.
  dynamic_cast<SelectItemInfiniteScroll&>(GetInfiniteScroll())
      .SetMeasures({
          .GetItemSize = [this](int index) { return GetItemSize(index); },
          .GetDefaultItemSize = std::move(onGetDefaultItemSize),
          .GetMaxItemSize = std::move(onGetMaxItemSize),
          .GetCenterItemSize = [this](SelectItemSubscribers subscribers) { return GetCenterItemSize(subscribers); },
          .GetCenterIndex = [this] { return GetCenterIndex(); },
      });
}

float SelectItemScrollController::GetCenterItemSize(SelectItemSubscribers subscribers) const {
  const SelectItemSubscriberBase* claimant = nullptr;
  for (const auto& subscriber : subscribers) {
    // The exact match wins: with item 3 at the origin and 9 views, it is item 7. Failing that, the
    // highest-numbered view that calls itself the centre is used.
    if (subscriber->ActualIndex() == ActualIndex() + CenterDifference()) return GetItemSize(subscriber->Index());
    if (!subscriber->IsCenterItem()) continue;
    if (!claimant || subscriber->ActualIndex() > claimant->ActualIndex()) claimant = subscriber.Get();
  }
  // With no claimant the first subscriber serves, so the span must not be empty; `ItemSize` checks
  // that before calling.
  return GetItemSize(claimant ? claimant->Index() : subscribers.front()->Index());
}

float SelectItemScrollController::ScrollAreaSize() const {
  float total = 0;
  // Summed one by one, because the items need not share a size.
  for (int i = 0; i < ContentLength(); ++i) total += GetItemSize(i);
  return total;
}

}  // namespace KELMO_APP::UI
