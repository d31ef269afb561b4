#pragma once

#include "content/song/kelmo_cpk_loader.h"
#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::Common::MelodySelect {

/// Opens a song for the play scene while the game-start voice sounds. One object serves one hand-over.
class MelodyPlaySceneTransitionProcessHandler {
 public:
  /// The play scene's first and third parameters; both null when the song could not be loaded.
  struct LoadedMelody {
    std::shared_ptr<KelmoCPKLoader> loader;
    std::shared_ptr<KelmoMelodyAttribute> record;
  };

  explicit MelodyPlaySceneTransitionProcessHandler(std::string melodyId) : _melodyId(std::move(melodyId)) {}

  /// Blocks the UI's input meanwhile, and tells the player of a failure.
  Task<LoadedMelody> MelodyPlaySceneTransitionProcessAsync();

 private:
  static Task<> WaitSoundEffectAsync();
  Task<> LoadCPKAsync();

  std::string _melodyId;
  LoadedMelody _loaded;
};

}  // namespace KELMO_APP::Scene::Common::MelodySelect
