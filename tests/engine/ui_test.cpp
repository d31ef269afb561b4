/*
 * Plays scripted fingers, keys and text into a staged canvas and checks what the widgets make of
 * them. Input is posted first and takes effect as frames run, so a test posts, steps frames, then
 * reads state. Positions are measured from the middle of the canvas, with y upwards. Buttons made
 * by the fixture share one counter, which tells whether a press and its release became a click.
 */
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Ui : public Stage {
 protected:
  Button& CountingButton(Node& parent, Vec2 position = {}) {
    return Box(parent, position, {100, 100}).Add<Button>().AddListener([this] { ++clicks; });
  }

  /// A view 200 high on content 1000 high, showing its top.
  ScrollView& Scroller() {
    Node& view = Box(canvas, {}, {200, 200});
    view.Add<RectMask>();
    return view.Add<ScrollView>().SetContent(view.AddChild("Content").Place(Anchor::Top, {}, {200, 1000}));
  }

  // Raised by the buttons of CountingButton; the toggle test borrows it to count value changes.
  int clicks = 0;
};

// Finger 0 goes down, up and down again before a frame has run. The queue hands out one phase a
// frame, so the fourth frame finds the finger resting.
TEST_F(Ui, NoPressOrReleaseIsLostWithinOneFrame) {
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}) Input::Post({0, phase, {}});
  std::vector<TouchPhase> seen;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    for (const Touch& touch : Input::Touches()) seen.push_back(touch.phase);
  }
  EXPECT_THAT(seen, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary));

  // Finger 0 is still down here, so with multi-touch off the press of finger 1 must not add a
  // second touch.
  Input::SetMultiTouchEnabled(false);
  Input::Post({1, TouchPhase::Began, {}});
  Frames(1);
  EXPECT_EQ(Input::Touches().size(), 1);
}

TEST_F(Ui, AKeyIsHeldFromItsPressToItsReleaseAndAQuickStrikeStillShows) {
  const auto seen = [](Key key) { return std::pair(Input::WasPressed(key), Input::IsHeld(key)); };
  using Seen = std::pair<bool, bool>;
  // Back goes down and up before the next frame. It must still show as pressed and held for that
  // one frame, or a quick strike would be missed.
  Input::Post(Key::Back, true);
  Input::Post(Key::Back, false);
  Input::Post(Key::Enter, true);
  Frames(1);
  EXPECT_EQ(seen(Key::Back), Seen(true, true));
  Frames(1);
  EXPECT_EQ(seen(Key::Back), Seen(false, false));
  Frames(3);
  EXPECT_EQ(seen(Key::Enter), Seen(false, true));
  // Going to the background loses the releases.
  app.SetPaused(true);
  Frames(1);
  EXPECT_EQ(seen(Key::Enter), Seen(false, false));
}

// The tap gives the one click. The button reaches 50 from the middle, so the first drag releases
// outside it at 200, the second starts outside, and the last press is cancelled by the pause.
TEST_F(Ui, AButtonClicksOnlyWhenReleasedOverItself) {
  std::vector<Selectable::State> looks;
  CountingButton(canvas).StateChanged().Subscribe(canvas, [&](auto state) { looks.push_back(state); });
  Tap({});
  using enum Selectable::State;
  EXPECT_THAT(looks, ElementsAre(Normal, Pressed, Normal));
  Drag({}, {200, 0}, 3);
  Drag({200, 0}, {}, 3);
  Finger(TouchPhase::Began, {});
  app.SetPaused(true);
  app.SetPaused(false);
  Finger(TouchPhase::Ended, {});
  EXPECT_EQ(clicks, 1);
}

// The button reaches 50 from the middle but its layer only 30, so a touch at 40 is on the button
// and outside the layer. That point tells clipping by the mask apart from sorting.
TEST_F(Ui, SortingGroupsAndMasksDecideWhatATouchHits) {
  Node& layer = Box(canvas, {}, {60, 60});
  CountingButton(layer);
  // Sets the counter back to zero, so that one check does not leak into the next.
  const auto clicksAt = [&](Vec2 point) { return Tap(point), std::exchange(clicks, 0) == 1; };

  Node& cover = Box(canvas, {}, {500, 500});
  MakeTouchTarget(cover);
  EXPECT_FALSE(clicksAt({}));
  // The cover was added later and takes the touch until this sorting order lifts the layer above
  // it.
  layer.Add<Canvas>(Sorting{1, 0});
  EXPECT_TRUE(clicksAt({40, 0}));
  layer.Add<RectMask>();
  EXPECT_FALSE(clicksAt({40, 0}));
  // A group that is not interactable stops the click but still catches the ray; the cover is
  // reached once the group stops blocking rays.
  auto& group = layer.Add<CanvasGroup>().SetInteractable(false);
  EXPECT_FALSE(clicksAt({}));
  EXPECT_NE(EventSystem::Raycast(Screen::Size() / 2), &cover);
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(EventSystem::Raycast(Screen::Size() / 2), &cover);
}

TEST_F(Ui, APressSurvivesTheLossOfItsButtonOrItsEventSystem) {
  Button& doomed = CountingButton(canvas);
  Finger(TouchPhase::Began, {});
  doomed.GetNode().Destroy();
  Frames(1);
  // A new button stands where the pressed one was. The release must not click it, since the press
  // did not begin there.
  CountingButton(canvas);
  Finger(TouchPhase::Ended, {});

  Finger(TouchPhase::Began, {});
  EventSystem::Current()->SetEnabled(false);
  canvas.Add<EventSystem>();
  Finger(TouchPhase::Ended, {});
  EXPECT_EQ(clicks, 0);
  Tap({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, GroupedTogglesKeepExactlyOneOn) {
  canvas.Add<ToggleGroup>();
  auto& left = Box(canvas, {-100, 0}, {80, 80}).Add<Toggle>();
  auto& right = Box(canvas, {100, 0}, {80, 80}).Add<Toggle>();
  right.OnValueChanged().Subscribe(canvas, [&] { ++clicks; });
  left.SetOn(true);
  // The first tap turns right on and left off. The second finds right already on, and must neither
  // turn it off nor report a change, hence one count.
  Tap({100, 0});
  Tap({100, 0});
  EXPECT_TRUE(right.IsOn() && !left.IsOn());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
  Node& track = Box(canvas, {}, {400, 60});
  Node& handle = track.AddChild("Handle");
  auto& slider = track.Add<Slider>().SetParts({}, handle).SetRange(0, 10, true);
  // The track runs from -200 to 200, so 90 is (90 + 200) / 400 * 10 = 7.25, which becomes 7. The
  // handle then sits at 0.7 * 400 - 200 = 80, not under the finger.
  Tap({90, 0});
  EXPECT_EQ(slider.Value(), 7);
  EXPECT_FLOAT_EQ(handle.LocalPosition().x, 80);
  Drag({}, {-400, 200}, 4);
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Ui, AnInputFieldTakesAsciiUpToItsLimitWhileFocused) {
  Node& box = Box(canvas, {}, {400, 60});
  auto& field = box.Add<InputField>().SetParts(box.AddChild("Text").Stretch().Add<Text>(), {}).SetCharacterLimit(4);
  std::vector<std::string> edits;
  field.OnEndEdit().Subscribe(canvas, [&](const std::string& text) { edits.push_back(text); });
  // Sent before the field has focus, so it must be dropped.
  Input::PostText("no");
  Tap({});
  // The kana and the tab are refused and the limit of 4 cuts off the e, leaving abcd; Backspace
  // makes it abc. The tap outside the box ends the edit.
  Input::PostText("aあ\tbcde");
  Frames(1);
  Input::Post(Key::Backspace);
  Tap({0, 200});
  EXPECT_THAT(edits, ElementsAre("abc"));
}

TEST_F(Ui, NestedLayoutsSettleInOneFrameAndSkipHiddenChildren) {
  Node& column = Box(canvas, {}, {300, 0});
  column.Add<LayoutGroup>(LayoutOptions{
      .axis = Axis::Vertical, .spacing = 10, .padding = Insets::All(5), .align = Anchor::TopLeft, .fitContent = true});
  Node& grid = Box(column, {}, {100, 0});
  grid.Add<LayoutGroup>(LayoutOptions{.spacing = 20, .wrapAfter = 2, .fitContent = true});
  // The hidden second child takes no cell. The other three fill two rows, 40 + 20 + 40 = 100 wide
  // and 30 + 20 + 30 = 80 high.
  for (int i = 0; i < 4; ++i) Box(grid, {}, {40, 30}).SetActive(i != 1);
  Node& bar = column.AddChild("Bar").Stretch({0, 1}, {1, 1}).SetHeight(50);
  Frames(1);
  // The height is 5 + 80 + 10 + 50 + 5 = 150, which needs the grid's own height to be settled
  // first. The grid's middle is then at 75 - 5 - 40 = 30.
  EXPECT_EQ(column.Size(), (Vec2{300, 150}));
  EXPECT_EQ(grid.LocalPosition(), (Vec2{-95, 30}));
  EXPECT_EQ(grid.Child(2).LocalPosition(), (Vec2{30, 25}));
  EXPECT_EQ(grid.Child(3).LocalPosition(), (Vec2{-30, -25}));
  EXPECT_EQ(bar.LocalPosition(), (Vec2{0, -45}));
  EXPECT_EQ(bar.Size().x, 300);
}

TEST_F(Ui, AFlingTakesThePressFromAButtonCoastsOnAndStopsAtATouch) {
  ScrollView& view = Scroller();
  // The content's top is 500 above its middle, so the button lies 150 below the top of the view,
  // at -50 on the canvas, where the drag begins.
  CountingButton(*view.Content(), {0, 350});
  Drag({0, -50}, {0, 40}, 9);
  const float released = view.Content()->Position().y;
  Frames(10);
  EXPECT_GT(view.Content()->Position().y, released + 50);
  EXPECT_EQ(clicks, 0);
  Finger(TouchPhase::Began, {0, -90});
  EXPECT_EQ(view.Velocity(), Vec2{});
}

TEST_F(Ui, ContentPulledPastItsEndResistsAndSpringsBack) {
  ScrollView& view = Scroller();
  EXPECT_EQ(view.NormalizedPosition().y, 1);
  Drag({0, 90}, {0, -210}, 10, 20);
  // The finger pulls 300 down, but past the end the content follows by less than half of that.
  EXPECT_THAT(view.Content()->Position().y, testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
  Frames(60);
  EXPECT_EQ(view.Content()->Position().y, 0);

  for (const auto movement : {ScrollView::Movement::Elastic, ScrollView::Movement::Clamped}) {
    view.SetMovement(movement).SetNormalizedPosition(Axis::Vertical, 0.25f);
    // The content can travel 1000 - 200 = 800. Normalized 1 is the top, so 0.25 is 0.75 * 800 =
    // 600.
    EXPECT_EQ(view.Content()->Position().y, 600);
    view.SetVelocity({0, 3000});
    Frames(90);
    EXPECT_NEAR(view.Content()->Position().y, 800, 0.001);
    EXPECT_EQ(view.Velocity(), Vec2{});
  }
}

}  // namespace
}  // namespace engine
