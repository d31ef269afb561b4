/*
 * Fills a pop-up's contents and runs its opening and closing. Opening sets the song's data, then
 * grows the panel, fades in the controls and at last lets them take touches; closing goes the
 * other way. The canvas group's raycast flag doubles as the state, since IsAnimationRunning reads
 * nothing else, so touches have to stay blocked from the first moment of an animation to its end.
 */
#include "select/popup/contents_panel.h"

#include "common/difficulty/difficulty_art.h"
#include "content/song/kelmo_core_common_constant.h"
#include "data/user/user_information.h"
#include "framework/style/kit.h"
#include "select/list/melody_records.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

void ContentsPanel::SetUp(const KelmoMelodyAttribute& melody, const std::string& date) {
  // The data comes first because Rest lays out the panel, and that layout depends on the
  // sub-title.
  SetStatus(melody, date);
  Rest(false);
  _sequence = Sequence(*this).Append(Grow(0, 1)).Append(FadeTo(*_canvasGroup, 1, _fadeTime)).AppendCallback([this] {
    _canvasGroup->SetBlocksRaycasts(true);
  });
}

void ContentsPanel::OpenFromStarted(const KelmoMelodyAttribute& melody, const std::string& date) {
  SetStatus(melody, date);
  Rest(true);
}

void ContentsPanel::Close(Action onCompleted) {
  // A closed panel also counts as running, so a second call does nothing and its `onCompleted` is
  // dropped.
  if (IsAnimationRunning()) return;
  _canvasGroup->SetBlocksRaycasts(false);
  _sequence = Sequence(*this)
                  .Append(FadeTo(*_canvasGroup, 0, _fadeTime))
                  .Append(Grow(1, 0))
                  .AppendCallback(std::move(onCompleted));
}

void ContentsPanel::ForceClose() { Rest(false); }

void ContentsPanel::Rest(bool isOpen) {
  // The old sequence is killed first, or its next step would overwrite the state set here.
  _sequence.Kill();
  SetPanelAnimation(isOpen ? 1 : 0);
  _canvasGroup->SetAlpha(isOpen ? 1 : 0).SetBlocksRaycasts(isOpen);
}

Tween ContentsPanel::Grow(float from, float to) {
  return Animate(*this, from, to, AnimationTime, [this](float openness) { SetPanelAnimation(openness); });
}

void DifficultySelectionContentsPanel::SetFavorite(const KelmoMelodyAttribute& melody) {
  _favorite->SetColor(melody.IsFavorite ? Palette::Coral : Color::White());
}

void DifficultySelectionContentsPanel::SetMaxImage(bool isMax) {
  // The toggle shows the course that it leads to.
  const auto other = isMax ? MelodyDifficulty::Mania : MelodyDifficulty::Max;
  _maxIcon->SetSprite(DifficultyArt::Symbol(other));
  Kit::Recolor(*_max, DifficultyArt::Tint(other));
}

void DifficultySelectionContentsPanel::SetStatus(const KelmoMelodyAttribute& melody, const std::string& date) {
  // The card's colour depends on the user's sort key as well as on the song.
  const int category = KelmoCoreCommonConstant::GetCategoryIndex(UserInformation::Property()._sortKey, melody);
  _panel->SetColor(KelmoCoreCommonConstant::Colors.at(category));
  _recommendImage->SetActive(melody.Genre == GenreCategory::Download);
  _mainTitle->SetText(melody.MainTitle);
  _subTitle->SetText(melody.SubTitle);

  _daysLeftOwner->SetDay(date);
  _new->SetActive(melody.IsNew);
  SetFavorite(melody);
  _auditionButton->GetNode().SetActive(HasAudition(melody));
  _max->GetNode().SetActive(melody.IsExistDifficultyMax());
}

void RandomContentsPanel::SetStatus(const KelmoMelodyAttribute& melody, const std::string& /*date*/) {
  _mainTitle->SetText(melody.MainTitle);
}

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels
