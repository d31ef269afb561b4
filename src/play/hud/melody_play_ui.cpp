/*
 * Drives the finished display from the play's streams. Drum bits light the lamps and are kept for
 * the judgements of the same step, which need them to colour rolls; each judgement then starts its
 * effects, and the score updates the gauge, numbers, branch sign and gogo. For a new play,
 * `SetMusicParameter` resets the numbers and `SetInfo` sets the performance level that decides
 * which effects are shown.
 */
#include "play/hud/melody_play_ui.h"

#include "common/difficulty/difficulty_art.h"
#include "common/options/melody_play_setting_utility.h"
#include "play/input/input_handler.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {

using EffectType = MelodyPlayUtility::EffectType;

void MelodyPlayUIBase::Listen(const KelmoCoreHandler& kelmoCoreHandler, const InputHandler& inputHandler) {
  kelmoCoreHandler.ScoreObservable().Subscribe(*this,
                                               [this](const ScoreParameter& score) { SetScoreParameter(score); });
  kelmoCoreHandler.HitResultObservable().Subscribe(
      *this, [this](const HitResultParameter& result) { SetHitResultParameter(_frameInput, result); });
  // Every step reads the drum first, so this is never left over from an earlier frame.
  inputHandler.InputObservable().Subscribe(*this, [this](int bits) { SetInputParameter(_frameInput = bits); });
}

void MelodyPlayUIBase::SetInputParameter(int input) {
  for (std::size_t lamp = 0; lamp < _inputEffects.size(); ++lamp) {
    // The shift binds first: an input of 5 lights lamps 0 and 2.
    if (input & 1 << lamp) _inputEffects[lamp]->SetActiveFrames();
  }
  _lineEffects.FlashInput(input);
}

void MelodyPlayUIBase::ShowNormalJudgement(const HitResultParameter& result) {
  // A miss gets its word but no wash, and `HitEffect` skips it by itself.
  if (result.hitType != HitResultTypes::Miss) _lineEffects.FlashHit(kelmocore::IsDon(result.noteType));
  _judgeEffect->StartEffect(result.hitType);
  _hitEffect->StartEffect(result.hitType);
}

void CourseImageEffect::SetCourse(int course) { _renderer->SetSprite(DifficultyArt::Symbol(MelodyDifficulty(course))); }

void ItemIcon::SetOptions(int options) {
  for (std::size_t i = 0; i < _iconImages.size(); ++i) {
    const auto type = MelodyPlaySettingDefine::Groups[i];
    const Sprite icon = IconTextureHolder::GetIcon(type, MelodyPlaySettingUtility::GetOption(type, options));
    // An option without an icon hides its picture.
    _iconImages[i]->SetSprite(icon).GetNode().SetActive(static_cast<bool>(icon));
  }
}

void MelodyPlayUI::SetMusicParameter(const std::string& title, int course, int options) {
  _title->SetText(title);
  _courseEffect->SetCourse(course);
  _meterBack->SetSprite(_backSprites.at(std::min(course, 3)));
  _meter->SetSprite(_meterSprites.at(std::min(course, 3)));
  _itemIcon->SetOptions(options);
  // Makes the blank score below count as a change, so the digits and the combo are redrawn.
  _prevScore = _comboCount = -1;
  SetScoreParameter({});
}

void MelodyPlayUI::SetInfo(const MusicScoreInfo& info, PerformanceLevel level) {
  _level = level;
  _branchAnimation->CreateBranch(info.isBranch);
  _lines->SetActive(IsShown(EffectType::Line));
}

void MelodyPlayUI::SetScoreParameter(const ScoreParameter& score) {
  // Rounds the gauge down to whole steps: if `OneCount` were 50, 0.50 and 0.519 would both fill
  // 25.
  _meter->SetFillAmount(std::floor(score.tamashii * OneCount) * OneSize + MeterFrameSize);
  // A score arrives on every step, so the digits and the combo's stretch are touched only when
  // their number changes.
  if (std::exchange(_prevScore, score.score) != score.score) _score->SetNumber(score.score);
  if (std::exchange(_comboCount, score.combo) != score.combo) SetCombo(score.combo);
  _feverAnimation->SetActive(score.tamashii >= MelodyPlayUtility::MeterMax);
  _branchAnimation->SetBranch(score.branchPattern);
  _gogoAnimation->SetActive(score.isGogo);
  _lineEffects.gogo->SetActive(score.isGogo);
}

void MelodyPlayUI::SetCombo(int combo) {
  _combo->GetNode().Parent()->SetActive(combo >= ShowComboCount);
  // Ends a running stretch too, which leaves the hidden combo at full height.
  if (combo < ShowComboCount) return _comboSequence.Complete();
  _combo->SetNumber(combo);
  CenterCombo();
  _comboSequence.Restart();
}

void MelodyPlayUI::SetHitResultParameter(int input, const HitResultParameter& result) {
  const NoteBehavior behavior = NoteUtility::TypeToBehavior(result.noteType);
  // Drops results below Perfect, which have no judgement sprite; `JudgeEffect` would throw on
  // them.
  if (result.hitType < HitResultTypes::Perfect || behavior == NoteBehavior::None) return;
  const bool isHit = result.hitType != HitResultTypes::Miss;
  if (isHit && IsShown(EffectType::Course)) _courseEffect->StartEffect();

  bool fliesOff = false;
  if (behavior == NoteBehavior::Normal) {
    ShowNormalJudgement(result);
    fliesOff = isHit && IsShown(EffectType::Note);
  } else if (behavior != NoteBehavior::Border) {
    _lineEffects.FlashHit((input & InputPoint::Dons) != 0);
    // A balloon flies off only once its count is reached, whatever the level: with a norma of 10,
    // hits 1 to 9 just flash. Rolls send a note for each hit if notes are shown.
    fliesOff = behavior == NoteBehavior::Balloon ? result.rendaCount >= result.norma : IsShown(EffectType::Note);
  }
  if (fliesOff) _hitNoteCreator->Create(input, result.noteType);
}

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
