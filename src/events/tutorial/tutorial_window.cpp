/*
 * Loads an event's help pictures and pages through them in a window that pops open and shrinks
 * away. The window's Initialize makes the markers and hands over to the slider, which fills the
 * texture cache if needed and sets the page count; Show then starts at page 0. A step goes through
 * the window's Slide, which hides the controls and awaits the slider's animation before it shows
 * them again.
 */
#include "events/tutorial/tutorial_window.h"

#include "data/event/event_texture_cache.h"
#include "framework/sound/sound_player.h"
#include "network/connection/web_request_texture.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Tutorial {
namespace {

constexpr auto Pictures = EventTextureCache::TextureType::Tutorial;

}  // namespace

// The strings are taken by value so that they live in the coroutine while it waits. The picture
// list has no gaps: with count 3 and one failed download it holds two entries, so pages 0 and 1
// have a picture and page 2 has none.
Task<> TutorialSlider::Initialize(std::string id, std::string url, int count) {
  co_await GetTutorial(id, url, count);
  _textures.clear();
  for (const auto& [page, texture] : EventTextureCache::Instance().GetTexture(id, Pictures)) {
    _textures.emplace_back(texture);
  }
  _maxPage = count;
}

Task<> TutorialSlider::GetTutorial(std::string id, std::string url, int count) {
  if (url.empty() || EventTextureCache::Instance().HasTextures(id, Pictures)) co_return;
  EventTextureCache::Textures pages;
  for (int page = 0; page < count; ++page) {
    // The page number is appended directly, so the url must bring its own separator: page 0 is
    // "<url>0.png".
    const auto download = co_await WebRequestTexture::DownloadTextureAsObservable(fmt::format("{}{}.png", url, page));
    if (!download.HasError()) pages[page] = download.result;
  }
  EventTextureCache::Instance().SetTexture(id, Pictures, std::move(pages));
}

void TutorialSlider::Show() {
  _page = 0;
  SetPage();
}

void TutorialSlider::SetPage() {
  if (!HasPage(_page)) return;
  // With three pictures on page 0, the left card would need page -1 and is hidden, the middle one
  // shows page 0 across anchors 0 to 1, and the right one waits with page 1 across 1 to 2.
  for (int offset = -1; offset <= 1; ++offset) {
    Image& card = *_cards.at(Senter + offset);
    const int page = _page + offset;
    const bool hasPicture = page >= 0 && page < std::ssize(_textures);
    card.GetNode().SetActive(hasPicture).Parent()->SetAnchors({0.f + offset, 0}, {1.f + offset, 1});
    if (hasPicture) card.SetSprite(_textures[page]).SetNativeSize();
  }
}

// For direction 1 the right card moves from anchors 1..2 to 0..1 while the middle one moves to
// -1..0. SetPage then returns the cards to their places with the pictures shifted by one, which
// looks the same as the end of the slide.
Task<> TutorialSlider::Slide(int direction) {
  if (!HasPage(_page + direction)) co_return;
  SoundPlayer::PlaySelect();
  const auto holder = [this](int card) -> Node& { return *_cards.at(card)->GetNode().Parent(); };
  co_await Sequence(*this)
      .Append(AnchorsTo(holder(Senter + direction), {0, 0}, {1, 1}, SlideTime))
      .Join(AnchorsTo(holder(Senter), {0.f - direction, 0}, {1.f - direction, 1}, SlideTime));
  _page += direction;
  SetPage();
}

Task<> TutorialWindow::Initialize(std::string id, std::string url, int count) {
  if (_toggles->ChildCount() == 0) {
    for (int page = 0; page < count; ++page) AddMarker();
  }
  return _slider->Initialize(std::move(id), std::move(url), count);
}

void TutorialWindow::Show() {
  _root->SetActive(true);
  _slider->Show();
  ShowControls(true);
  MarkPage(0);
  // The swipe area and buttons are among the contents, so they appear only once the window has its
  // full size.
  _contents->SetActive(false);
  ScaleTo(_window->SetScale(0), 1, ScaleTime).OnComplete([this] { _contents->SetActive(true); });
}

void TutorialWindow::Close() {
  SoundPlayer::PlayCancel();
  _contents->SetActive(false);
  ScaleTo(*_window, 0, ScaleTime).OnComplete([this] { _root->SetActive(false); });
}

Task<> TutorialWindow::Slide(int direction) {
  const int page = _slider->Page() + direction;
  if (!_slider->HasPage(page)) co_return;
  // Without this a second swipe could start a step while the slider still holds the old page
  // number.
  ShowControls(false);
  MarkPage(page);
  co_await _slider->Slide(direction);
  ShowControls(true);
}

void TutorialWindow::ShowControls(bool isShown) {
  _flick->SetActive(isShown);
  // On page 0 of 3 only the right arrow shows; with a single page, or none, neither does.
  _leftButton->SetActive(isShown && _slider->HasPage(_slider->Page() - 1));
  _rightButton->SetActive(isShown && _slider->HasPage(_slider->Page() + 1));
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Tutorial
