/*
 * Runs the tutorial pages: the window handles opening, closing, dots and buttons, while the slider
 * owns the current page and moves the cards. The window works out its target from the slider's
 * page, so the dots change before the slide and the arrows after it.
 */
#include "startup/make_user/tutorial_window.h"

#include "common/paging/card_slide.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MakeUser {

void TutorialSlider::SetPage(int page) {
  if (!HasPage(page)) return;
  _page = page;
  for (int index = 0; index < MaxPage(); ++index) {
    // With three cards, page 0 leaves card 2 off, while page 1 keeps all three on, ready to slide
    // either way.
    PlaceCard(*_cards[index], index - page).SetActive(std::abs(index - page) <= 1);
  }
}

Task<> TutorialSlider::Slide(int direction) {
  const int target = _page + direction;
  if (!HasPage(target)) co_return;
  SoundPlayer::PlaySelect();
  co_await SlideCards(*_cards[_page], *_cards[target], direction);
  SetPage(target);
}

void TutorialWindow::Show(Action closeAction) {
  _closeAction = std::move(closeAction);
  GetNode().SetActive(true);
  _closeButton->SetActive(false);
  SetControlsActive(true);
  ScaleTo(_window->SetScale(0), 1, ScaleTime).OnComplete([this] { _contents->SetActive(true); });
}

void TutorialWindow::Close() {
  _contents->SetActive(false);
  ScaleTo(*_window, 0, ScaleTime).OnComplete([this] {
    if (_closeAction) _closeAction();
    GetNode().SetActive(false);
  });
}

Task<> TutorialWindow::Slide(int direction) {
  const int target = _slider->Page() + direction;
  if (!_slider->HasPage(target)) co_return;
  // Turns off the flick area and arrows so that no second slide starts during this one.
  SetControlsActive(false);
  _markers.at(_slider->Page())->SetActive(false);
  _markers.at(target)->SetActive(true);

  co_await _slider->Slide(direction);
  // Comes after the slider has taken the new page, which decides the arrows at either end.
  SetControlsActive(true);
  // Paging back leaves it visible.
  if (target == MaxPage - 1) _closeButton->SetActive(true);
}

void TutorialWindow::SetControlsActive(bool isActive) {
  _flick->SetActive(isActive);
  _leftButton->SetActive(isActive && _slider->HasPage(_slider->Page() - 1));
  _rightButton->SetActive(isActive && _slider->HasPage(_slider->Page() + 1));
}

}  // namespace KELMO_APP::Scene::MakeUser
