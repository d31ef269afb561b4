/*
 * Drives the scrolling lists with simulated fingers and frames, and checks where the content comes
 * to rest, which items the recycled views show and when a press still counts as a click. A shared
 * fixture builds a view, its content, a list and a controller, and the two list variants run on
 * top of it. Content height and item index are tied together: with rows of 100, item n is centred
 * when the content stands at 100 * n. The last test covers the separate swipe detector.
 */
#include "framework/list/flick.h"
#include "framework/list/select_item_scroll.h"
#include "tests/support/stage.h"

namespace KELMO_APP {
namespace {

using testing::ElementsAre;

// The list wraps index into the item count but lets actualIndex run on: with five items, actual 9
// and actual -1 both show item 4.
struct Row : SelectItemSubscriberBase {
  int Index() const override { return index; }
  int ActualIndex() const override { return actualIndex; }
  bool IsCenterItem() const override { return false; }

  int index = 0;
  int actualIndex = 0;
};

/// Five items, each 100 high, with the list's origin in the middle of the screen.
template <class View, class List, class Controller>
class ListStage : public Stage {
 protected:
  ListStage() {
    view.SetMovement(ScrollView::Movement::Unrestricted);
    // The members below are already built when this body runs, so the callback may use them.
    controller.Register(5, [this](int index, int actualIndex, Node& node) { Fill(index, actualIndex, node); }, {});
  }

  Row& BuildRow(Node& node) {
    // All rows share one counter, so a test sees that a click happened but not on which row.
    node.SetSize({300, 100}).Add<Button>().AddListener([this] { ++clicks; });
    return node.Add<Row>();
  }

  void Fill(int index, int actualIndex, Node& node) {
    node.Get<Row>()->index = index;
    node.Get<Row>()->actualIndex = actualIndex;
    filled.emplace_back(index, actualIndex);
  }

  /// Scrolls the content up by exactly that much, pauses, lets go and waits for the glide.
  void Pull(float distance) {
    // The first 20 units only start the drag. They do not count towards the distance, as a pull of
    // 49 still settles on item 0 and one of 50 on item 1.
    Finger(TouchPhase::Began, {0, -20});
    Finger(TouchPhase::Moved, {});
    Finger(TouchPhase::Moved, {0, distance});
    // Held still before release, so that the distance and not the speed of the swipe decides where
    // the list settles.
    Frames(30);
    Finger(TouchPhase::Ended, {0, distance});
    Frames(90);
  }

  int clicks = 0;
  std::vector<std::pair<int, int>> filled;
  // Declaration order matters from here on: the content is a child of the view, and the list and
  // the controller are added to the content.
  View& view = Box(canvas, {}, {300, 600}).template Add<View>();
  Node& content = view.GetNode().AddChild("Content");
  List& list = content.Add<List>([this](Node& node) -> Row& { return BuildRow(node); });
  Controller& controller = content.Add<Controller>(view);
};

using FixedList = ListStage<FixedFlickScrollRect, InfiniteScroll, FixedFlickScrollController>;

TEST_F(FixedList, RecyclesOnlyPastTwoItemsForwardOrPastTheFirstSlotBack) {
  view.SetIndex(2);
  Frames(1);
  // Nine views are filled once each, for slots 0 to 8. Standing at exactly 200 recycles nothing
  // yet.
  EXPECT_EQ(filled.size(), 9);
  filled.clear();
  // Half a unit past two items sends the first view to the end as slot 9, at -100 * 9.
  content.SetY(200.5f);
  Frames(1);
  EXPECT_EQ(list.Items().back()->Position().y, -900);
  view.SetIndex(-1);
  Frames(1);
  // Going back to -1 refills one view at a time, first slot 0 and then slot -1, which lies above
  // the origin at 100.
  EXPECT_THAT(filled, ElementsAre(std::pair(4, 9), std::pair(0, 0), std::pair(4, -1)));
  EXPECT_EQ(list.Items().front()->Position().y, 100);
}

TEST_F(FixedList, ALoopingListDraggedBackFromItsFirstItemSnapsToItsLast) {
  Frames(1);
  // From item 0 the nearest stop to -90 is slot -1, which the controller reports as item 4 while
  // the content stays at -100 without jumping.
  Pull(-90);
  EXPECT_EQ(controller.Index(), 4);
  EXPECT_EQ(content.Position().y, -100);
  EXPECT_FALSE(view.IsAutoAdjustment() || view.IsScrolling());
  EXPECT_EQ(clicks, 0);
}

TEST_F(FixedList, ADragSettlesOnTheNearestItem) {
  // Halves round away from zero: 250 gives 3 and -150 gives -2.
  for (const auto [distance, items] : {std::pair(49, 0), {50, 1}, {240, 2}, {250, 3}, {-150, -2}}) {
    view.SetIndex(0);
    Frames(1);
    Pull(distance);
    EXPECT_EQ(view.ItemIndex(), items) << distance;
    EXPECT_EQ(content.Position().y, 100 * items);
  }
  view.GetNode().Add<FlickValue>(FlickTuning{.isOneItemMoveForced = true});
  Pull(280);
  // The loop left the list on -2 and nothing resets it, so a pull of 280, nearly three items,
  // moves it by one to -1.
  EXPECT_EQ(view.ItemIndex(), -1);
}

TEST_F(FixedList, ASlowDragStillClicksUnlessItEndsOnAnotherControl) {
  Frames(1);
  Drag({}, {0, 15}, 150);
  EXPECT_EQ(clicks, 1);
  Frames(60);
  Drag({}, {0, 30}, 5);
  Frames(90);
  // Ends at x = 200, outside the row, whose right edge is at 150.
  Drag({}, {200, 0}, 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FixedList, InertiaCarriesTheListOnOneItemAtATimeAndEndsOnAWholeItem) {
  view.GetNode().Add<FlickValue>(FlickTuning{.isFlickInertiaEnabled = true});
  // Where the list stands once its own step is over, before the scroll view coasts on.
  std::vector<std::pair<int, float>> passed;
  int index = 0;
  EveryUpdate().Subscribe(view, [&](std::int64_t) {
    // Only frames in which the index changed are noted, with the size of the change and the height
    // at that moment.
    if (view.ItemIndex() != index) passed.emplace_back(view.ItemIndex() - index, content.Position().y);
    index = view.ItemIndex();
  });
  // Ordinary flicks both ways, and one so hard that the content would pass several items in a frame.
  for (const auto [way, speed] : {std::pair(1.f, 0.f), {-1.f, 0.f}, {1.f, 15000.f}}) {
    view.SetIndex(0);
    Frames(1);
    // Drops the jump that the reset to item 0 itself caused in the round before the drag.
    passed.clear();
    Drag({0, -100 * way}, {0, 100 * way}, 6);
    // At 60 frames a second this is 250 units, or two and a half items, in each frame.
    if (speed > 0) view.SetVelocity({0, speed});
    Frames(400);
    EXPECT_GT(index * way, 5) << way;
    EXPECT_EQ(content.Position().y, 100 * index);
    EXPECT_FALSE(view.IsAutoAdjustment() || view.IsScrolling());

    // The drag's end counts its own items; after that, each frame passes one item and rests on it.
    ASSERT_GT(passed.size(), 2);
    int reached = passed.front().first;
    for (const auto [step, y] : passed | std::views::drop(1)) {
      reached += step;
      EXPECT_EQ(step, way) << "item " << reached;
      EXPECT_EQ(y, 100 * reached) << "item " << reached;
    }
  }
}

TEST_F(FixedList, InertiaCountsAnItemWhenTheListIsAWholeItemAwayOnEitherSide) {
  view.GetNode().Add<FlickValue>(FlickTuning{.isFlickInertiaEnabled = true});
  std::vector<std::pair<int, float>> stops;
  EveryUpdate().Subscribe(view, [&](std::int64_t) { stops.emplace_back(view.ItemIndex(), content.Position().y); });
  Drag({0, -100}, {0, 100}, 6);
  Frames(2);
  ASSERT_TRUE(view.IsScrolling());

  // Moved two items on while it coasts, the list is two items short of its item: that too counts as an item gone by.
  const int moved = view.ItemIndex() + 2;
  view.MoveIndex(2);
  // Leaves only what happens after the move. Had the list been on item 3, moved would be 5 and the
  // next frame would have to stop on item 6 at 600.
  stops.clear();
  Frames(1);
  ASSERT_FALSE(stops.empty());
  EXPECT_EQ(stops.front(), std::pair(moved + 1, 100.f * static_cast<float>(moved + 1)));
}

TEST_F(FixedList, ABoundedListHidesSpareViewsAndStopsAtItsEnds) {
  view.SetMovement(ScrollView::Movement::Elastic);
  view.GetNode().Place(Anchor::Center, {}, {300, 100});
  content.Place(Anchor::Top, {}, {300, controller.ScrollAreaSize()});
  Frames(1);
  // The controller has five items for nine views, so the sixth view has nothing to show without
  // looping.
  EXPECT_TRUE(list.Items()[4]->IsActive() && !list.Items()[5]->IsActive());
  view.SetIndex(3);
  Pull(3000);
  EXPECT_EQ(view.ItemIndex(), 4);
  // With no items left there is no valid index, and -1 says so.
  controller.SetContentLength(0);
  EXPECT_EQ(controller.Index(), -1);
}

TEST_F(FixedList, AForcedCancelEndsTheDragWithoutAClick) {
  Frames(1);
  Finger(TouchPhase::Began, {});
  Finger(TouchPhase::Moved, {20, 0});
  // The cancel applies to the touch under way. Lifting that finger gives no click, but the next
  // tap works again.
  ScrollRectExtension::TapForceCancel(view);
  Frames(2);
  EXPECT_FALSE(view.IsDrag());
  Finger(TouchPhase::Ended, {20, 0});
  EXPECT_EQ(clicks, 0);
  Tap({});
  EXPECT_EQ(clicks, 1);
}

class SelectList : public ListStage<SelectItemScrollRect, SelectItemInfiniteScroll, SelectItemScrollController> {
 protected:
  SelectList() {
    controller.Register([this](int item) { return item == largeItem ? 150.f : 100.f; }, [] { return 100.f; },
                        [] { return 150.f; });
    // The area depends on the sizes registered just above, so it has to be worked out after them
    // and again when largeItem changes.
    view.CalclateScrollAreaSize();
    Frames(1);
  }

  std::vector<float> Offsets(Axis axis) const {
    std::vector<float> offsets;
    for (const auto& item : list.Items()) offsets.push_back(Along(item->Position(), axis));
    return offsets;
  }

  // Matches no item, so all sizes are 100 until a test picks one.
  int largeItem = -99;
};

TEST_F(SelectList, BendsAroundACentreThatPushesItsNeighboursApart) {
  largeItem = 4;
  Frames(1);
  // The bend grows by 10 more with each step from the centre: 10, 30, 60, 100. Between two items
  // it is interpolated, so half an item further on gives 5, 20, 45 and 80.
  EXPECT_THAT(Offsets(Axis::Horizontal), ElementsAre(-100, -60, -30, -10, 0, -10, -30, -60, -100));
  // The centre lies 125 from its neighbours, half of 100 plus half of 150, and the others keep
  // their distance of 100.
  EXPECT_THAT(Offsets(Axis::Vertical), ElementsAre(25, -75, -175, -275, -400, -525, -625, -725, -825));
  EXPECT_EQ(list.ItemSize(), 150);

  content.SetY(50);
  Frames(1);
  EXPECT_THAT(Offsets(Axis::Horizontal), ElementsAre(-125, -80, -45, -20, -5, -5, -20, -45, -80));
  // Last of nine siblings, and so drawn on top. At exactly half an item the old centre keeps that
  // place, and one unit later the next view takes it.
  EXPECT_EQ(list.Items()[4]->SiblingIndex(), 8);
  content.SetY(51);
  Frames(1);
  EXPECT_EQ(list.Items()[5]->SiblingIndex(), 8);
}

TEST_F(SelectList, WholeTurnsCountTheTrueSizes) {
  largeItem = 2;
  view.CalclateScrollAreaSize();
  // One turn is 4 * 100 + 150 = 550. Twelve items are two turns and items 0 and 1, 1100 + 200, and
  // six back are one turn and item 4, 550 + 100.
  EXPECT_EQ(view.CalculateMasterPosition(12), -1300);
  EXPECT_EQ(view.CalculateMasterPosition(-6), 650);
}

TEST_F(SelectList, SlidesOntoTheCentreAndBackInTwoPhases) {
  EXPECT_FALSE(canvas.Start(view.SlideInAsync()).IsRunning());
  view.SetScrollActive(false);
  Handle slide = canvas.Start(view.SlideOutAsync());
  Frames(18);
  EXPECT_THAT(Offsets(Axis::Horizontal), testing::Each(testing::FloatNear(0, 0.01f)));
  // The first phase flattens the bend and closes the gap around the centre, which puts the first
  // view at 0 instead of 25. The second gathers the views at -400, the height of the centre slot.
  EXPECT_NEAR(Offsets(Axis::Vertical).front(), 0, 0.01);
  Frames(19);
  EXPECT_FALSE(slide.IsRunning());
  EXPECT_THAT(Offsets(Axis::Vertical), testing::Each(-400));

  view.SlideSetting();
  slide = canvas.Start(view.SlideInAsync());
  Frames(37);
  EXPECT_FALSE(slide.IsRunning());
  EXPECT_EQ(list.Items().front()->Position(), (Vec2{-100, 25}));
}

TEST_F(Stage, AFlickIsOneSwipeOfMoreThanItsDistanceThatBeginsInItsTarget) {
  auto& flick = Box(canvas, {}, {800, 200}).Add<UI::Flick::Flick>();
  flick.SetCanvas(canvas);
  std::vector<int> swipes;
  flick.FlickObservable().Subscribe(canvas, [&](int direction) { swipes.push_back(direction); });
  // A swipe of exactly 200 is too short, and the next one starts at y = -150, below a target that
  // reaches only to -100.
  Drag({}, {200, 0}, 2);
  Drag({0, -150}, {300, 0}, 2);
  EXPECT_TRUE(swipes.empty());
  Drag({}, {201, 0}, 100);
  Drag({350, 0}, {-350, 0}, 10);
  EXPECT_THAT(swipes, ElementsAre(1, -1));
}

}  // namespace
}  // namespace KELMO_APP
