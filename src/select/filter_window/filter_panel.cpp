#include "select/filter_window/filter_panel.h"

#include "common/difficulty/difficulty_art.h"
#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::Panel {
namespace {

/// One selector's options, and the one that is in force.
struct Choices {
  int page;
  std::vector<std::string> labels;
  std::vector<Sprite> icons;
};

std::vector<Sprite> DifficultyIcons() {
  std::vector<Sprite> icons(1);
  for (int i = 0; i < MelodyDifficultyCount; ++i) icons.push_back(DifficultyArt::Symbol(MelodyDifficulty(i)));
  return icons;
}

std::vector<Choices> ChoicesOf(const FilterAttribute& filter) {
  return {
      {int(filter._difficultyFilter), {"オフ", "かんたん", "ふつう", "むずかしい", "おに", "おに"}, DifficultyIcons()},
      {int(filter._difficultySort), {"ジャンル順", "☆の数"}},
      {int(filter._clearFilter), {"オフ", "未プレイ", "未クリア", "未フルコンボ"}},
      {filter._isFavoriteFilter, {"オフ", "オン"}},
      {filter._isDownloaded, {"オフ", "オン"}},
  };
}

}  // namespace

void FilterPanel::Show(Decision onFilterDecision) {
  _onFilterDecision = std::move(onFilterDecision);
  _attribute = UserInformation::Property()._filterAttribute;
  for (std::size_t row = 0; const Choices& choices : ChoicesOf(_attribute)) {
    _filterSliders.at(row++)->Initialize(
        choices.page, choices.labels, choices.icons,
        [inForce = choices.page](int page) { return page == inForce ? DefaultColor : SelectColor; });
  }

  _canvasGroup->SetInteractable(false);
  _fade->SetAlpha(0);
  _transform->SetScale({0, 1});
  _animation.Kill();
  _animation = Sequence(*this)
                   .Append(FadeTo(*_fade, 1, AnimationTime))
                   .Join(ScaleTo(*_transform, 1, AnimationTime))
                   .AppendCallback([this] { _canvasGroup->SetInteractable(true); });
  GetNode().SetActive(true);
}

void FilterPanel::OnUpdate() { _mask->SetActive(!CanSort()); }

void FilterPanel::SetActive(Row row) {
  if (row == Sort && !CanSort()) return;
  SoundPlayer::PlaySelect();
  _filterSliders[row]->SetActive(true);
}

void FilterPanel::OnClickFilterDecisionButton() {
  SoundPlayer::PlayOK();
  const FilterAttribute filter(_attribute._isNewFilter, DifficultyFilterKind(Page(Difficulty)),
                               DifficultySortKind(Page(Sort)), ClearFilterKind(Page(Clear)), Page(Favorite) == 1,
                               Page(Download) == 1);
  if (filter == _attribute) return CloseAction();
  _attribute = filter;
  Start(FilterProcessAsync(filter));
}

void FilterPanel::OnClickResetButton() {
  SoundPlayer::PlayCancel();
  for (const auto& slider : _filterSliders) slider->SetPage(0);
}

void FilterPanel::OnClickCloseArea() {
  SoundPlayer::PlayCancel();
  CloseAction();
}

Task<> FilterPanel::FilterProcessAsync(FilterAttribute filter) {
  _canvasGroup->SetInteractable(false);
  co_await _onFilterDecision(filter);
  CloseAction();
}

void FilterPanel::CloseAction() {
  _canvasGroup->SetInteractable(false);
  _animation = Sequence(*this)
                   .Append(FadeTo(*_fade, 0, AnimationTime))
                   .Join(ScaleTo(*_transform, {0, 1}, AnimationTime))
                   .AppendCallback([this] { GetNode().SetActive(false); });
}

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::Panel
