/*
 * Shows a line of any length with a fixed set of views. `OnStart` builds them and lets the setup
 * components fill them; after that, each frame's `Recycle` compares the list position with the
 * first view's slot, moves views from one end to the other and announces their new numbers.
 * `_items` and `_currentItemNo` must change together, since the view at place i stands for item
 * `_currentItemNo + i`. `ScrollRectExtension` separately turns a press that hardly scrolled back
 * into a click.
 */
#include "framework/list/infinite_scroll.h"

namespace KELMO_APP::UI {
namespace {

Task<> ResumeEvents(Ref<EventSystem> events, Ref<ScrollView> scrollView) {
  co_await NextFrame();
  events->SetEnabled(true);
  // Checked after the wait, because the view may have gone during that frame.
  if (!scrollView) co_return;
  scrollView->OnBeginDrag({});
  scrollView->OnEndDrag({});
}

}  // namespace

InfiniteScroll::InfiniteScroll(Prototype itemPrototype, int itemCount, Direction direction)
    : _itemPrototype(std::move(itemPrototype)), _instantateItemCount(itemCount), _direction(direction) {}

float InfiniteScroll::ItemScale() const {
  // Measured once and kept, so a later change in the prototype's size has no effect.
  if (!_itemScale) {
    // Screens position the list before it has any views, so a sample is built off the tree and measured.
    Node sample("Sample");
    _itemPrototype(sample);
    _itemScale = Along(sample.Size(), ListAxis());
  }
  return *_itemScale;
}

float InfiniteScroll::AnchoredPosition() const {
  const Vec2 position = GetNode().Position();
  // The inverse of `PointAt`: a position of -300 is y = 300 in a vertical list and x = -300 in a
  // horizontal one.
  return IsVerticalDirection() ? -position.y : position.x;
}

void InfiniteScroll::SetAnchoredPosition(float position) { GetNode().SetPosition(PointAt(position)); }

void InfiniteScroll::ResetItem() {
  for (int i = 0; i < std::ssize(_items); ++i) _onUpdateItem.OnNext({_currentItemNo + i, &*_items[i]});
}

void InfiniteScroll::OnStart() {
  ScrollView* scrollView = GetNode().GetInParents<ScrollView>();
  if (!scrollView) throw std::logic_error("a recycling list needs a scroll view above it");
  // With a size of zero the first slot would never move, and the loops in `Recycle` would not end.
  if (ItemScale() <= 0) throw std::logic_error("the items of a recycling list need a size");
  scrollView->SetAxes(!IsVerticalDirection(), IsVerticalDirection()).SetContent(GetNode());

  std::vector<IInfiniteScrollSetup*> setups;
  for (const auto& component : GetNode().Components()) {
    if (auto* setup = dynamic_cast<IInfiniteScrollSetup*>(component.get())) setups.push_back(setup);
  }
  for (int i = 0; i < _instantateItemCount; ++i) {
    Node& view = CreateItem(_itemPrototype);
    view.SetName(std::to_string(i));
    _items.emplace_back(PlaceInSlot(view, i));
    // Activated before the setups run, so that a setup can hide a view that has no content.
    view.SetActive(true);
    for (IInfiniteScrollSetup* setup : setups) setup->OnUpdateItem(i, view);
  }
  for (IInfiniteScrollSetup* setup : setups) setup->OnPostSetupItems();
}

Node& InfiniteScroll::CreateItem(const Prototype& prototype) {
  return Instantiate([&](Node& view) -> Node& { return prototype(view), view; }, GetNode());
}

Node& InfiniteScroll::PlaceInSlot(Node& view, int itemNumber) const {
  return view.SetPosition(PointAt(ItemScale() * static_cast<float>(itemNumber)));
}

void InfiniteScroll::Recycle() {
  if (_items.empty()) return;
  // Loops, as a fast scroll can pass several items in a frame. With 9 views of 100 and the first
  // at item 0, position -250 sends that view to the end as item 9; the difference is then -150 and
  // the loop stops.
  while (AnchoredPosition() - FirstSlotPosition() < -2 * ItemScale()) {
    std::ranges::rotate(_items, _items.begin() + 1);
    const int itemNumber = _currentItemNo++ + _instantateItemCount;
    _onUpdateItem.OnNext({itemNumber, &PlaceInSlot(*_items.back(), itemNumber)});
  }
  // The way back: at position 50 with item 0 first, the last view comes to the front as item -1,
  // and the difference becomes -50.
  while (AnchoredPosition() - FirstSlotPosition() > 0) {
    std::ranges::rotate(_items, _items.end() - 1);
    const int itemNumber = --_currentItemNo;
    _onUpdateItem.OnNext({itemNumber, &PlaceInSlot(*_items.front(), itemNumber)});
  }
}

void ScrollRectExtension::OnCreate() {
  OnValueChanged().Subscribe(*this, [this] {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
      if (Scrolls(axis) && std::abs(Along(Velocity(), axis)) > Threshold) _isValueChange.SetValue(true);
    }
  });
}

void ScrollRectExtension::OnInitializePotentialDrag(const PointerEvent& event) {
  const EventSystem* events = EventSystem::Current();
  // Kept from the start of the press, for `OnEndDrag` to compare with what lies under the release.
  _selectObject = events ? events->Selected() : nullptr;
  ScrollView::OnInitializePotentialDrag(event);
  _isValueChange.SetValue(false);
}

void ScrollRectExtension::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // Taken out of the field, so that one press yields at most one click.
  const Ref<Node> pressed = std::exchange(_selectObject, nullptr);
  if (!pressed || event.cancelled || _isValueChange.Value()) return;
  if (EventSystem::PressTargetAt(event.position) == pressed.Get()) EventSystem::SendClick(*pressed, event);
}

void ScrollRectExtension::TapForceCancel(ScrollView& scrollView) {
  EventSystem* events = EventSystem::Current();
  if (!events) return;
  events->SetEnabled(false);
  events->Start(ResumeEvents(events, scrollView));
}

}  // namespace KELMO_APP::UI
