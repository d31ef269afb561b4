/*
 * Decides for each kind of song list whether a song's own audio or the menu music plays, and who
 * is told when it stops. Each start goes through `Stop` first, which reaches the overridden
 * `StopProcess` and so settles the callback of the sound before. After the start voice,
 * `_isPlayStop` holds back new previews until it is cancelled.
 */
#include "common/select_sound/melody_select_sound_player.h"

#include "content/song/melody_cpk_checker.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene {
namespace {

// The action is emptied before it runs, so a callback that stops the player again does not run a
// second time.
void RunOnce(Action& action) {
  if (const Action once = std::exchange(action, {})) once();
}

}  // namespace

void BGMSelectSoundPlayer::Pause(bool isPause) {
  IsMenuMusicPlaying() ? SoundPlayer::PauseMenuBGM(isPause) : SelectSoundPlayer::Pause(isPause);
}

void BGMSelectSoundPlayer::PlayProcess(const KelmoMelodyAttribute& melody) {
  Stop();
  // A listed song may have been deleted since, to make room for another.
  if (melody.IsPlayDefaultBGM || !MelodyCPKChecker::IsExistCPK(melody.MelodyId)) {
    StartMenuMusic(melody.MelodyId);
  } else {
    StartPreview(melody);
  }
}

void GameStartSoundPlayer::Play(const KelmoMelodyAttribute& melody) {
  if (!_isPlayStop) BGMSelectSoundPlayer::Play(melody);
}

void GameStartSoundPlayer::PlayWaitBGM() {
  // An empty id marks menu music that stands in for no song; the one standing in for a song is
  // started anew.
  if (IsPlayed() && _melodyId.empty()) return;
  Stop();
  StartMenuMusic();
}

void GameStartSoundPlayer::RemoveBGM() {
  if (_isPlayStop) return;
  Stop();
  StartMenuMusic();
}

void GameStartSoundPlayer::PlayGameStart(std::string melodyId, bool isPlayOK) {
  Start(CallStart(std::move(melodyId), isPlayOK));
}

// The preview goes on while a costume's voice is read, and ends with the call.
Task<> GameStartSoundPlayer::CallStart(std::string melodyId, bool isPlayOK) {
  if (!co_await _voices.ChooseStartVoice(std::move(melodyId))) co_return;
  if (isPlayOK) SoundPlayer::PlayOK();
  _voices.PlayStartVoice();
  Stop();
  _isPlayStop = true;
}

void AuditionBGMMelodySelectSoundPlayer::Stop(const KelmoMelodyAttribute& melody, int actualIndex) {
  if (_melodyId == melody.MelodyId && _actualIndex == actualIndex) Stop();
}

void AuditionBGMMelodySelectSoundPlayer::PlayProcess(const KelmoMelodyAttribute& melody) {
  Stop();
  StartAudition(
      melody, [this] { RunOnce(_onStop); },
      [this] {
        _onStop = {};
        RunOnce(_onFailed);
      });
}

void AuditionBGMMelodySelectSoundPlayer::StopProcess() {
  SelectSoundPlayer::StopProcess();
  // The base has stopped the menu music too, so it is started again here, before the callback.
  SoundPlayer::PlayMenuBGM();
  RunOnce(_onStop);
}

void MelodySelectSoundPlayer::PlayAudition(const KelmoMelodyAttribute& melody, Action onAudioStop, Action onFailed) {
  // Stopping first lets a running audition report to its own callback before the new one takes its
  // place.
  Stop();
  _onAuditionStop = std::move(onAudioStop);
  StartAudition(
      melody, [this] { RunOnce(_onAuditionStop); },
      [this, onFailed = std::move(onFailed)] {
        _onAuditionStop = {};
        if (onFailed) onFailed();
      });
}

void MelodySelectSoundPlayer::StopProcess() {
  SelectSoundPlayer::StopProcess();
  RunOnce(_onAuditionStop);
}

}  // namespace KELMO_APP::Scene
