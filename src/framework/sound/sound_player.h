#pragma once

#include "engine/audio/audio.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::Environment {

enum class SoundEffect { None, OK, Cancel, Select };

/// The menu music and the three interface sounds, at the player's volumes. Its sheets load at the first play.
class SoundPlayer : public SingletonObject<SoundPlayer> {
 public:
  /// Each gives a volume from 0 to 1.
  struct Volumes {
    std::function<float()> music = [] { return 1.f; };
    std::function<float()> effects = [] { return 1.f; };
  };

  static void SetVolumes(Volumes volumes) { Instance()._volumes = std::move(volumes); }

  static void PlayOK() { PlaySoundEffect(SoundEffect::OK); }
  static void PlayCancel() { PlaySoundEffect(SoundEffect::Cancel); }
  static void PlaySelect() { PlaySoundEffect(SoundEffect::Select); }
  static void PlaySoundEffect(SoundEffect effect);

  /// Always from the beginning.
  static void PlayMenuBGM();
  static void StopMenuBGM() { Instance()._bgmSource.Stop(); }
  static void PauseMenuBGM(bool pause) { Instance()._bgmSource.Pause(pause); }
  static void ChangeBGMVolume();

 private:
  void Setup();

  CuePlayer _bgmSource{"jingle_setting", "bgm"};
  CuePlayer _okSource{"com", "ok"};
  CuePlayer _cancelSource{"com", "cancel"};
  CuePlayer _selectSource{"com", "select"};
  Volumes _volumes;
  bool _isSetup = false;
};

}  // namespace KELMO_APP::Environment
