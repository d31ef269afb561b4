/*
 * Plays the menu music and interface sounds through one shared instance. Both routes call `Setup`
 * before playing, since the cue sheets are added only then, and ask for the current volume at each
 * start.
 */
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Environment {

void SoundPlayer::PlaySoundEffect(SoundEffect effect) {
  static const std::map<SoundEffect, CuePlayer SoundPlayer::*> Sources{
      {SoundEffect::OK, &SoundPlayer::_okSource},
      {SoundEffect::Cancel, &SoundPlayer::_cancelSource},
      {SoundEffect::Select, &SoundPlayer::_selectSource}};
  // `None` has no source and returns here, before any sheet is loaded.
  if (!Sources.contains(effect)) return;
  SoundPlayer& player = Instance();
  player.Setup();
  CuePlayer& source = player.*Sources.at(effect);
  source.SetVolume(player._volumes.effects());
  source.Play();
}

void SoundPlayer::PlayMenuBGM() {
  Instance().Setup();
  StopMenuBGM();
  ChangeBGMVolume();
  Instance()._bgmSource.Play();
}

// Also needed when the setting changes mid-play, as the volume is otherwise read only at the
// start.
void SoundPlayer::ChangeBGMVolume() { Instance()._bgmSource.SetVolume(Instance()._volumes.music()); }

void SoundPlayer::Setup() {
  if (std::exchange(_isSetup, true)) return;
  Audio::Instance().AddCueSheet("jingle_setting", "Cri/jingle_setting.acb");
  Audio::Instance().AddCueSheet("com", "Cri/com.acb");
}

}  // namespace KELMO_APP::Environment
