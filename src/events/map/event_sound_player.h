#pragma once

#include "common/select_sound/melody_select_sound_player.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Sound {

/// The stage map's sounds. They are those of song selection, except that a stage's song always previews from its
/// archive.
class EventSoundPlayer : public GameStartSoundPlayer {
 public:
  void PlayDefaultBGM() { StartMenuMusic(); }
  void Pause(bool isPause) override { SelectSoundPlayer::Pause(isPause); }

 private:
  void PlayProcess(const KelmoMelodyAttribute& melody) override { StartPreview(melody); }
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Sound
