/*
 * Turns what the core reports into reactions of the drummer chosen for the play, and into bubbles,
 * combo calls and the balloon's counter. Hit results start rolls and balloons; `SetNote` finds
 * their ends in the list of notes. `_state` tells what is under way, and `_timer` counts down to
 * the removal of the bubbles. Scores and hits that come before the first `Initialize` has ended
 * are ignored.
 */
#include "play/character/performance_character_handler.h"

#include "common/options/melody_play_setting_utility.h"
#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay {

// Meant to be called once for a core, since each further call would deliver every report again.
void PerformanceCharacterHandler::Follow(KelmoCoreHandler& core) {
  core.ScoreObservable().Subscribe(*this, [this](const ScoreParameter& score) { SetScore(score); });
  core.HitResultObservable().Subscribe(*this, [this](const HitResultParameter& hit) { SetHitResult(hit); });
  core.NoteDrawObservable().Subscribe(
      *this, [this, &core](const KelmoCoreHandler::NoteDrawData& data) { SetNote(data.Filled(), core.CurrentTime()); });
  core.TempoObservable().Subscribe(*this, [this](float tempo) { SetTempo(tempo); });
}

Task<> PerformanceCharacterHandler::Initialize(std::string costumeId, int course, int options) {
  _course = course;
  const bool isAuto =
      MelodyPlaySettingUtility::GetSpecialOption(options) == MelodyPlaySettingUtility::SpecialOption::Auto;
  const Ref<PerformanceCharacterBase> character = isAuto ? _automatic : _costumed;
  (isAuto ? _costumed : _automatic)->Hide();
  co_await character->Initialize(std::move(costumeId));
  // Set only after the load, so one that throws leaves the former drummer in charge.
  _character = character;
  // The core has no tempo until its first step, and the drummer must not stand frozen while the screen fades in.
  SetTempo(DefaultTempo);
  BalloonReset();
}

void PerformanceCharacterHandler::BalloonReset() {
  DeleteBalloon();
  _balloonCount->Hide();
  _state = {};
}

void PerformanceCharacterHandler::SetScore(const ScoreParameter& score) {
  if (!_character) return;
  _character->PlayGogo(score.isGogo);
  _character->PlayNorm(score.tamashii >= MelodyPlayUtility::MeterLimits.at(_course));
  _character->PlayFullGage(score.tamashii >= MelodyPlayUtility::MeterMax);
  // The new combo is stored even when it falls. From 5 to 6 it is shown, from 6 to 0 merely
  // stored, and a repeated 6 does nothing.
  if (std::exchange(_combo, score.combo) < score.combo) ShowCombo(score.combo);
}

void PerformanceCharacterHandler::SetHitResult(const HitResultParameter& hit) {
  if (!_character || hit.hitType == HitResultTypes::None) return;
  const bool isHit = hit.hitType == HitResultTypes::Perfect || hit.hitType == HitResultTypes::Good;
  const NoteBehavior behavior = NoteUtility::TypeToBehavior(hit.noteType);
  if (behavior == NoteBehavior::Normal) return isHit ? HitNote() : MissNote();
  // Rolls and balloons have no misses here; only a hit with a count above 0 goes on.
  if (!isHit || hit.rendaCount <= 0) return;
  if (behavior == NoteBehavior::Repeated) HitRoll(hit.rendaCount);
  if (behavior == NoteBehavior::Balloon) HitBalloon(hit.rendaCount, hit.norma);
}

void PerformanceCharacterHandler::SetNote(std::span<const NoteDrawParameter> notes, float time) {
  const auto isStruck = [&](NoteBehavior behavior, NoteState state) {
    return std::ranges::any_of(notes, [&](const NoteDrawParameter& note) {
      // A note at 1000 that lasts 500 counts up to time 1500, provided its `extraData` is above 0
      // and it is in the state asked for.
      return note.justTime + note.durationTime >= time && note.extraData > 0 && note.state == state &&
             NoteUtility::TypeToBehavior(note.type) == behavior;
    });
  };
  // The test for 0 lets the countdown start once; without it each call would set it back to
  // `ShowFrame` and the roll bubble would never go.
  if (_state.isRepeated && _timer == 0 && !isStruck(NoteBehavior::Repeated, NoteState::Active)) _timer = ShowFrame;
  if (_state.isBalloon && !isStruck(NoteBehavior::Balloon, NoteState::Active)) {
    // A balloon no longer active has popped if it is found in the state `End`, and has failed if
    // it is not found at all.
    EndBalloon(isStruck(NoteBehavior::Balloon, NoteState::End));
  }
}

void PerformanceCharacterHandler::SetTempo(float tempo) {
  if (_character) _character->SetSpeed(tempo / DefaultTempo);
}

int PerformanceCharacterHandler::GetBalloonLevel(int count, int norma) {
  // A norma of 10 gives 2 hits per level: the first hit makes 0.5, raised to level 1, the fifth
  // level 2 and the tenth level 5. With a norma of 3 the lower bound of 1 applies, so the balloon
  // ends at level 3; it also keeps a norma of 0 from dividing by 0.
  const float hitsPerLevel = std::max(1.f, static_cast<float>(norma) / BalloonAnimationLevel);
  return std::clamp(static_cast<int>(static_cast<float>(count) / hitsPerLevel), 1, BalloonAnimationLevel);
}

void PerformanceCharacterHandler::OnCreate() {
  PauseObservable::EveryUpdate().Subscribe(*this, [this] {
    if (_timer > 0 && --_timer == 0) DeleteBalloon();
  });
}

void PerformanceCharacterHandler::ShowCombo(int combo) {
  // A negative number stands for no call. The call comes before the test below, so it sounds even
  // while a combo bubble is up.
  if (const int voice = MelodyPlayUtility::CheckComboSoundEffect(combo); voice >= 0) _voice->StartCombo(voice);
  if (!MelodyPlayUtility::CheckShowComboCount(combo) || _state.isCombo) return;
  ShowOnly(*_comboBubble);
  _comboBubble->SetNumber(combo);
  _state.isCombo = true;
  _timer = ShowFrame;
  _character->PlayCombo();
}

void PerformanceCharacterHandler::HitNote() {
  if (std::exchange(_state.isMiss, false)) _character->PlayHit(false);
}

void PerformanceCharacterHandler::MissNote() {
  _character->PlayHit(true);
  // The drummer hears of every miss, since it counts the streak itself, but the bubble comes up
  // only for the first.
  if (std::exchange(_state.isMiss, true)) return;
  ShowOnly(*_missBubble);
  _timer = ShowFrame;
}

void PerformanceCharacterHandler::HitRoll(int count) {
  // No countdown is started: the bubble stays for the whole roll, until `SetNote` finds it over.
  if (!_state.isRepeated) ShowOnly(*_rollBubble);
  _state.isRepeated = true;
  _rollBubble->SetNumber(count);
}

void PerformanceCharacterHandler::HitBalloon(int count, int norma) {
  if (!std::exchange(_state.isBalloon, true)) {
    DeleteBalloon();
    _character->PlayBalloonStart();
  }
  _character->PlayBalloonHit(GetBalloonLevel(count, norma));
  // Shows the hits still to go: 7 after 3 of 10. At the last hit the counter disappears.
  _balloonCount->SetNumber(norma - count);
  count < norma ? _balloonCount->Show() : _balloonCount->Hide();
}

void PerformanceCharacterHandler::EndBalloon(bool isPopped) {
  if (isPopped) _soundEffects->StartBalloon();
  _state.isBalloon = false;
  _character->PlayBalloonEnd(isPopped);
  _balloonCount->Hide();
}

void PerformanceCharacterHandler::ShowOnly(Bubble& bubble) {
  // This also clears the flags and the countdown, so callers must set theirs after `ShowOnly`, not
  // before.
  DeleteBalloon();
  bubble.Show();
}

// Despite its name it leaves the balloon, its counter and the streak of misses alone, and takes
// down only the three speech bubbles.
void PerformanceCharacterHandler::DeleteBalloon() {
  _missBubble->Hide();
  _comboBubble->Hide();
  _rollBubble->Hide();
  _state.isCombo = _state.isRepeated = false;
  _timer = 0;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
