/*
 * Wires up the footer's buttons and the controls that turn the card's pages. Footer elements start
 * as templates, become buttons in `CreateElements`, and get their actions afterwards. Arrows and
 * swipes all end in `Slide`, which locks itself and the footer until the slider has come to rest.
 */
#include "common/stamp_card/stamp_card_input.h"

#include <ranges>

#include "common/stamp_card/stamp_card_window.h"
#include "framework/input/back_key.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::Common::StampCard {

void FooterInputUserInterfaceBase::CreateElements() {
  for (ButtonElement& element : _elements | std::views::reverse) {
    element.Button = Instantiate(element._template, GetNode());
    // The listener keeps a reference into `_elements`, so all elements must be added before this
    // runs. Lock and actions are read at the click, so actions may still be added later.
    element.Button->AddListener([this, &element] {
      if (_isLock) return;
      for (const Action& action : element.OnClick) action();
    });
  }
  Button& close = *Item(0).Button;
  close.GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close, .isOnceClick = false});
}

void FooterInputUserInterfaceBase::SetStampCardWindow(StampCardWindow& window) { _stampCardWindow = window; }

void FooterInputUserInterfaceBase::SetElementActions(Action onClose) {
  // This appends to the actions, so a second call would make one click close the window twice.
  Item(0).OnClick.push_back([this, onClose = std::move(onClose)] {
    SoundPlayer::PlayCancel();
    onClose();
    _stampCardWindow->Close();
  });
}

void FooterInputUserInterfaceBase::EnableElements(bool isEnable) {
  for (const ButtonElement& element : _elements) element.Button->GetNode().SetActive(isEnable);
}

void SlideInputUserInterface::OnCreate() {
  _leftButton->AddListener([this] { Start(Slide(Direction::Left)); });
  _rightButton->AddListener([this] { Start(Slide(Direction::Right)); });
  // The page follows the finger, so a swipe to the right brings the one from the left.
  _flick->FlickObservable().Subscribe(*this, [this](int way) { Start(Slide(Direction(-way))); });
}

void SlideInputUserInterface::SetLock(bool isLock) {
  _isLock = isLock;
  _footerInput->SetLock(isLock);
}

void SlideInputUserInterface::EnableAll(bool isEnable) {
  EnableSlide(isEnable);
  _footerInput->EnableElements(isEnable);
}

void SlideInputUserInterface::EnableSlide(bool isEnable) {
  // An arrow shows only if there is a page behind it: on the first of three pages, only the right
  // one.
  _leftButton->GetNode().SetActive(isEnable && _slider->CanSlide(Direction::Left));
  _rightButton->GetNode().SetActive(isEnable && _slider->CanSlide(Direction::Right));
  _flick->GetNode().SetActive(isEnable);
}

Task<> SlideInputUserInterface::Slide(Direction direction) {
  if (_isLock || !_slider->CanSlide(direction)) co_return;
  EnableSlide(false);
  SetLock(true);
  co_await _slider->Slide(direction);
  // The arrows are worked out again after the slide, because they depend on the page reached.
  EnableSlide(true);
  SetLock(false);
}

}  // namespace KELMO_APP::Scene::Common::StampCard
