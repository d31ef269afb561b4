#pragma once

#include "common/select_sound/select_sound_player.h"

namespace KELMO_APP::Scene::Common::BGMMelodySelect::Contents::Sound {

/// Previews songs in a loop; the menu music stands in for those that are not on the device.
class BGMSelectSoundPlayer : public SelectSoundPlayer {
 public:
  void Pause(bool isPause) override;

 protected:
  void PlayProcess(const KelmoMelodyAttribute& melody) override;
};

/// The same for a screen that starts plays: it greets the player, and calls out the start.
class GameStartSoundPlayer : public BGMSelectSoundPlayer {
 public:
  void Play(const KelmoMelodyAttribute& melody) override;
  /// The menu music, for as long as there is no song to preview; also under the start voice. Does not restart it.
  void PlayWaitBGM();
  /// Leaves the preview for the menu music.
  void RemoveBGM();

  /// Plays the start voice, once the worn costume's is read, and from then on no previews. A costume that cannot be
  /// read leaves the call out, and the preview on.
  void PlayGameStart(std::string melodyId, bool isPlayOK);
  /// Allows previews again, after a start that failed.
  void CancelGameStart() { _isPlayStop = false; }

 private:
  void OnStart() override { _voices.Greet(); }
  Task<> CallStart(std::string melodyId, bool isPlayOK);

  SelectVoices _voices;
  bool _isPlayStop = false;
};

}  // namespace KELMO_APP::Scene::Common::BGMMelodySelect::Contents::Sound

namespace KELMO_APP::Scene::Common::AuditionMelodySelect::Contents::Sound {

/// Plays the downloaded excerpt of a song once, in place of the menu music.
class AuditionBGMMelodySelectSoundPlayer : public SelectSoundPlayer {
 public:
  /// `onStop` runs once, when the excerpt ends or is stopped; `onFailed` when it cannot be opened.
  void SetStopCallback(Action onStop, Action onFailed) {
    _onStop = std::move(onStop);
    _onFailed = std::move(onFailed);
  }

  using SelectSoundPlayer::Stop;
  /// Only if that song is playing, and that row is at the centre.
  void Stop(const KelmoMelodyAttribute& melody, int actualIndex);

 private:
  void PlayProcess(const KelmoMelodyAttribute& melody) override;
  void StopProcess() override;

  Action _onStop;
  Action _onFailed;
};

}  // namespace KELMO_APP::Scene::Common::AuditionMelodySelect::Contents::Sound

namespace KELMO_APP::Scene::MelodySelectV6::Contents::Sound {

/// The player of song selection, which has auditions as well.
class MelodySelectSoundPlayer : public Common::BGMMelodySelect::Contents::Sound::GameStartSoundPlayer {
 public:
  /// Plays the downloaded excerpt. `onAudioStop` runs once, when it ends or is stopped; `onFailed` when it cannot be
  /// opened.
  void PlayAudition(const KelmoMelodyAttribute& melody, Action onAudioStop, Action onFailed);
  void AuditionStop() { Stop(); }

 private:
  void StopProcess() override;

  Action _onAuditionStop;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Contents::Sound

namespace KELMO_APP::Scene {
using Common::AuditionMelodySelect::Contents::Sound::AuditionBGMMelodySelectSoundPlayer;
using Common::BGMMelodySelect::Contents::Sound::BGMSelectSoundPlayer;
using Common::BGMMelodySelect::Contents::Sound::GameStartSoundPlayer;
using MelodySelectV6::Contents::Sound::MelodySelectSoundPlayer;
}  // namespace KELMO_APP::Scene
