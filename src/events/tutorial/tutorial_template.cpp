/*
 * Builds the node trees for an event's help: the window with its dimmed background, markers,
 * arrows and close button, and the slider with its three picture cards. The parts are stored in
 * the components' fields, which the methods that show, slide and close dereference, so a tree has
 * to be built before those run. Swipes, arrows and the close button are tied here to the window's
 * Slide and Close.
 */
#include "events/tutorial/tutorial_window.h"
#include "framework/input/back_key.h"
#include "framework/list/flick.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Tutorial {
namespace {

constexpr Vec2 PageSize{810, 424};

}  // namespace

TutorialSlider& TutorialSlider::Build(Node& node) {
  auto& slider = node.Add<TutorialSlider>();
  // The neighbouring cards lie a whole page width outside this node; the mask hides them until
  // they slide in.
  node.Add<RectMask>();
  for (Ref<Image>& card : slider._cards) {
    // Only the picture starts inactive. SetPage switches the picture and moves the card around it,
    // so the two must stay separate nodes.
    card = Kit::Group(node, "Card").AddChild("Picture").SetActive(false).Add<Image>();
  }
  return slider;
}

TutorialWindow& TutorialWindow::Build(Node& node) {
  auto& tutorial = node.Add<TutorialWindow>();
  tutorial._root = Kit::Group(node, "Root").SetActive(false);
  Kit::Blackout(*tutorial._root);
  tutorial._window = Kit::Window(*tutorial._root, "イベントのあそびかた", At({0, -10}, {880, 536}));
  Node& contents = Kit::Group(*tutorial._window, "Contents");
  tutorial._contents = contents;
  tutorial._slider = TutorialSlider::Build(Kit::Group(contents, "Pages", At({0, 4}, PageSize)));
  tutorial._toggles = Kit::Row(contents, BottomBand(20, 22), 14);

  tutorial._flick = Kit::Group(contents, "Swipe", At({}, PageSize));
  tutorial._flick->Add<UI::Flick::Flick>().FlickObservable().Subscribe(
      tutorial, [&tutorial](int direction) { tutorial.Start(tutorial.Slide(-direction)); });
  const auto arrow = [&](const char* name, const char* icon, int direction) -> Node& {
    // One number sets side and step: -1 puts the arrow at x = -466 and pages back.
    return Kit::IconButton(contents, name, icon, At({direction * 466.f, 0}, {84, 110}))
        .AddListener([&tutorial, direction] { tutorial.Start(tutorial.Slide(direction)); })
        .GetNode();
  };
  tutorial._leftButton = arrow("Previous", "left", -1);
  tutorial._rightButton = arrow("Next", "right", 1);

  Button& close = Kit::CloseButton(contents);
  // The throttle matters because every call of Close plays the sound and starts another shrink
  // animation.
  close.OnClick().ThrottleFirst(1).Subscribe(tutorial, [&tutorial] { tutorial.Close(); });
  const auto pressClose = [&close] {
    if (close.IsLive()) close.Click();
  };
  tutorial._root->Add<BackKeySubscriber>(BackKeySubscriber::Options{.action = pressClose, .isOnceClick = false});
  return tutorial;
}

void TutorialWindow::AddMarker() { Kit::Plate(*_toggles, At({}, {20, 20})); }

void TutorialWindow::MarkPage(int page) {
  for (int index = 0; index < _toggles->ChildCount(); ++index) {
    _toggles->Child(index).Get<Image>()->SetColor(index == page ? Palette::Coral : Palette::Sand);
  }
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Tutorial
