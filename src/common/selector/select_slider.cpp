/*
 * Moves a selector through its ring of labels with two panels: the incoming one is placed beside
 * the visible one, both slide by one width, and `SetPage` then puts the visible panel back in the
 * middle with the new page. `_slide` is the running slide and `_sequence` its animation; `SetPage`
 * ends both, so a page set from outside wins over a slide.
 */
#include "common/selector/select_slider.h"

#include "framework/sound/sound_player.h"

namespace KELMO_APP::UI {
namespace {

Tween SlideTo(Node& panel, float x) { return AnchorsTo(panel, {x, 0}, {x + 1, 1}, SelectSlider::AnimationTime); }

}  // namespace

void SelectSliderGroup::SetSlider(SelectSlider& slider) {
  if (std::ranges::count(_sliders, Ref<SelectSlider>(slider)) == 0) _sliders.emplace_back(slider);
}

void SelectSliderGroup::ChangeActive(const SelectSlider& slider, bool isActive) const {
  for (const auto& member : _sliders) {
    // Calls `ChangeActive` rather than `SetActive`, which would come back to the group without
    // end.
    if (member) member->ChangeActive(isActive && member.Get() == &slider);
  }
}

void SelectSlider::Initialize(int defaultPage, std::vector<std::string> labels, ColorOf getColor) {
  _labels = std::move(labels);
  _getColor = std::move(getColor);
  SetPage(defaultPage);
  _group = GetNode().GetInParents<SelectSliderGroup>();
  if (_group) _group->SetSlider(*this);
  SetActive(false);
}

Task<> SelectSlider::SlideAsync(Direction direction) {
  if (!_isActive || _labels.empty()) co_return;
  const int step = static_cast<int>(direction);
  // Adding `MaxPage()` keeps the sum from going negative: from page 0 of 4, left gives (0 - 1 + 4)
  // % 4 = 3.
  const int page = (Page() + step + MaxPage()) % MaxPage();
  ShowPage(_panels[1], page, step);
  _page.SetValue(page);
  co_await NextFrame();

  SoundPlayer::PlaySelect();
  _sequence = Sequence(*this).Append(SlideTo(*_panels[1].node, 0)).Join(SlideTo(*_panels[0].node, -step));
  co_await _sequence;
  SetPage(Page());
}

void SelectSlider::SetPage(int page) {
  _slide.Stop();
  _sequence.Kill();
  _panels[1].node->SetActive(false);
  // Without labels the upper bound below would be -1, under the lower one, which `std::clamp` does
  // not allow.
  if (_labels.empty()) return;
  _page.SetValue(std::clamp(page, 0, MaxPage() - 1));
  ShowPage(_panels[0], Page(), 0);
}

void SelectSlider::SetActive(bool isActive) {
  ChangeActive(isActive);
  if (_group) _group->ChangeActive(*this, isActive);
}

void SelectSlider::ChangeActive(bool isActive) {
  _isActive = isActive;
  ShowActiveLook();
}

void SelectSlider::Slide(Direction direction) {
  SetActive(true);
  // A tap during a slide is dropped, not queued.
  if (!_slide.IsRunning()) _slide = Start(SlideAsync(direction));
}

void SelectSlider::ShowPage(const LabelPanel& panel, int page, float x) const {
  panel.node->SetActive(true).SetAnchors({x, 0}, {x + 1, 1});
  panel.label->SetText(_labels.at(page)).SetColor(_getColor ? _getColor(page) : _panels[0].label->GetColor());
  ShowIcon(panel, page < std::ssize(_sprites) ? _sprites[page] : Sprite());
}

void OptionSelectSlider::Initialize(int defaultPage, std::vector<std::string> labels, std::vector<Sprite> sprites,
                                    ColorOf getColor) {
  SetIcons(std::move(sprites));
  SelectSlider::Initialize(defaultPage, std::move(labels), std::move(getColor));
}

}  // namespace KELMO_APP::UI
