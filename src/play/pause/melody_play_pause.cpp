/*
 * Runs the pause menu from the first touch to the resumed play. The pause button, the back key and
 * the app going to the background all end in ShowPauseWindow, which opens the panel and freezes
 * the play through Pauser. From there the player continues after a count-down, opens a setting
 * window, or leaves through a fade that emits the restart or end event. Each of these ways out of
 * the pause passes through Resume.
 */
#include "play/pause/melody_play_pause.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"
#include "framework/widgets/particle_manager.h"

namespace KELMO_APP::Scene::MelodyPlay::Pause {

// Store comes before Save so that the new value is in what gets saved. Emitting true then makes
// the menu fade out and restart the song.
void PauseSetting::OnClickOK() {
  SoundPlayer::PlayOK();
  Store();
  SaveData::Instance().Save(false);
  _closeSubject.OnNext(true);
}

void PauseSetting::OnClickCancel() {
  SoundPlayer::PlayCancel();
  _closeSubject.OnNext(false);
}

void TimingSetting::Open(int timing) {
  _timing.SetValue(timing);
  GetNode().SetActive(true);
}

void TimingSetting::Step(int steps) {
  constexpr int Limit = MelodyPlaySettingProperty::MaxTiming;
  SoundPlayer::PlaySelect();
  // At the limit a further step leaves the value as it is: Limit + 1 is clamped back to Limit.
  _timing.SetValue(std::clamp(_timing.Value() + steps, -Limit, Limit));
}

void TimingSetting::Store() const { UserInformation::MelodyPlaySettingProperty().SetTiming(_timing.Value()); }

void PerformanceSetting::Open(int level) {
  // Set before the toggle, so that a report from the toggle to Choose finds no change and plays no
  // sound.
  _level = level;
  _levelButtons.at(level)->SetOn(true);
  GetNode().SetActive(true);
}

void PerformanceSetting::Choose(int level) {
  // The exchange stores the new level and yields the old one: going from 0 to 2 plays the sound,
  // choosing 2 again is silent.
  if (std::exchange(_level, level) != level) SoundPlayer::PlaySelect();
}

void PerformanceSetting::Store() const { UserInformation::MelodyPlaySettingProperty()._level = _level; }

void MelodyPlayPause::OnCreate() {
  // This is the plain frame stream, not the one in PauseObservable, which skips paused frames. The
  // back key below has to work during a pause too.
  EveryUpdate()
      .Where([this] { return _isEnable && IsClickPauseButton(); })
      .ThrottleFirst(LimitTime)
      .Subscribe(*this, [this] {
        SoundPlayer::PlayOK();
        ShowPauseWindow();
      });
  // The key counts on every frame it is held, and the throttle spaces the acts: held for 2.5
  // seconds, it acts at about 0, 1 and 2 seconds.
  EveryUpdate()
      .Where([this] { return !_fade->IsFade() && Input::IsHeld(Key::Back); })
      .ThrottleFirst(LimitTime)
      .Subscribe(*this, [this] { OnBackKey(); });

  OnClick(*_playButton, [this] { ClosePauseWindow(true); });
  OnClick(*_restartButton, [this] { FadeClose(_restartButtonSubject); });
  OnClick(*_endButton, [this] { FadeClose(_endButtonSubject); });
  OnClick(*_timingButton, [this] {
    SetWindowActive(false);
    _timingSetting->Open(_timing);
  });
  OnClick(*_performanceButton, [this] {
    SetWindowActive(false);
    _performanceSetting->Open(_level);
  });
  for (PauseSetting* setting : std::array<PauseSetting*, 2>{_timingSetting.Get(), _performanceSetting.Get()}) {
    setting->CloseObservable().Subscribe(*this, [this, setting](bool isConfirmed) {
      // A confirmed setting restarts the song, while a cancelled one only returns to the menu.
      isConfirmed ? FadeClose(_restartButtonSubject) : CloseSetting(*setting);
    });
  }
}

void MelodyPlayPause::OnClick(const Button& button, Action action) {
  // Each button has its own throttle, so one button's rest does not block another.
  button.OnClick().ThrottleFirst(LimitTime).Subscribe(*this, [action = std::move(action)] {
    SoundPlayer::PlayOK();
    action();
  });
}

void MelodyPlayPause::OnApplicationPause(bool paused) {
  // Coming back to the app does nothing here, so the menu stays open until the player chooses.
  if (paused && !_fade->IsFade() && !Pauser::IsPause()) ShowPauseWindow();
}

bool MelodyPlayPause::IsClickPauseButton() const {
  if (_fade->IsFade() || Pauser::IsPause()) return false;
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    // The touch counts when it ends inside the button, wherever it began.
    return touch.phase == TouchPhase::Ended && _pause->LocalRect().Contains(ScreenToLocal(*_pause, touch.position));
  });
}

// Goes back one level at a time: from a setting to the menu, from the menu to the play. During the
// count-down no window is open, so no branch applies and the key does nothing.
void MelodyPlayPause::OnBackKey() {
  if (!Pauser::IsPause()) {
    SoundPlayer::PlayOK();
    ShowPauseWindow();
  } else if (_timingSetting->IsOpen()) {
    SoundPlayer::PlayCancel();
    CloseSetting(*_timingSetting);
  } else if (_performanceSetting->IsOpen()) {
    SoundPlayer::PlayCancel();
    CloseSetting(*_performanceSetting);
  } else if (_window->IsActive()) {
    SoundPlayer::PlayOK();
    ClosePauseWindow(true);
  }
}

void MelodyPlayPause::SetTitle(const std::string& title, int timing, int level) {
  _title->SetText(title);
  _timing = timing;
  _timingText->SetText(MelodyPlayUtility::TimingText(timing));
  _level = level;
  _performanceIcon->SetSprite(_performanceIconImages.at(level));
}

void MelodyPlayPause::ShowPauseWindow() {
  if (!_isEnable) return;
  _pausePanel->SetActive(true);
  SetWindowActive(true);
  _timingSetting->Close();
  _performanceSetting->Close();
  // Emitted before Pauser freezes the behaviours. Resume mirrors this by thawing them first and
  // emitting false afterwards.
  _isPauseSubject.OnNext(true);
  Pauser::Pause();
  ParticleManager::Instance().SetMelodyPlay(false);
}

void MelodyPlayPause::ClosePauseWindow(bool isCount) {
  SetWindowActive(false);
  if (isCount) {
    Start(CountDown());
  } else {
    Resume();
  }
}

void MelodyPlayPause::CloseSetting(PauseSetting& setting) {
  setting.Close();
  SetWindowActive(true);
}

void MelodyPlayPause::SetWindowActive(bool active) {
  _buttons->SetInteractable(true);
  _window->SetActive(active);
}

void MelodyPlayPause::FadeClose(const Subject<>& subject) {
  // Blocks a second choice while the screen fades. SetWindowActive makes the group interactable
  // again at the end.
  _buttons->SetInteractable(false);
  // The subject is captured by reference and must outlive the fade, so pass a member. Its event
  // goes out before ClosePauseWindow, while the play is still paused.
  _fade->FadeOut(Owned([this, &subject] {
    subject.OnNext();
    _timingSetting->Close();
    _performanceSetting->Close();
    ClosePauseWindow(false);
  }));
}

Task<> MelodyPlayPause::CountDown() {
  for (const Ref<CanvasGroup>& count : _counts) {
    count->SetAlpha(1).GetNode().SetActive(true);
    // InCubic keeps the number readable for most of its time: halfway through, only 0.125 of the
    // fade is done, so alpha is still 0.875.
    co_await FadeTo(*count, 0, 1).SetEase(Ease::InCubic);
    count->GetNode().SetActive(false);
  }
  // The play stays frozen until the last number has gone.
  Resume();
}

void MelodyPlayPause::Resume() {
  _pausePanel->SetActive(false);
  Pauser::Resume();
  _isPauseSubject.OnNext(false);
  ParticleManager::Instance().SetMelodyPlay(true);
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Pause
