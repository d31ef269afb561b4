#pragma once

#include "content/prize/prize_loaders.h"
#include "content/song/kelmo_cpk_loader.h"
#include "play/input/drum_input.h"
#include "play/sound/sound_players.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// Chooses the drum and its picture; then, when asked, reads it, sounds it and publishes its bits.
class InputHandler : public Component {
 public:
  static constexpr int InputSoundWaitTime = 1;

  struct Settings {
    int options = 0;
    std::string skinId;
    int size = 0;  ///< Large, medium, small, or two drums.
    bool isAlpha = false;
    PerformanceLevel level = PerformanceLevel::High;
    bool isAnimation = false;  ///< The song has a stage of its own, and perhaps a drum.
  };

  /// With the drums of every size, and the automatic drummer.
  static InputHandler& Build(Node& node, InputSoundPlayerBase& inputSoundPlayer);
  /// `manuals` are by size. Each input has a node of its own, which is inactive until it is chosen.
  InputHandler(InputSoundPlayerBase& inputSoundPlayer, std::vector<Ref<InputBase>> manuals,
               Ref<InputBase> automatic = {});

  /// A restart keeps the input that was chosen first.
  Task<> Initialize(Settings settings, std::shared_ptr<KelmoCPKLoader> loader);
  /// The song announces drum pictures that cannot be read.
  bool IsError() const { return _isError; }

  void UpdateInput() { Publish(_input->UpdateInput()); }
  void SetNextNote(NoteType noteType) { Publish(_input->SetNextNote(noteType)); }
  /// `InputPoint` bits: one value for each read, 0 included.
  const Observable<int>& InputObservable() const { return _inputSubject; }

 private:
  Task<std::vector<std::shared_ptr<Texture>>> LoadPictures(Settings settings, std::shared_ptr<KelmoCPKLoader> loader);
  void Choose(Ref<InputBase> chosen);
  void Publish(int bits);

  Ref<InputSoundPlayerBase> _inputSoundPlayer;
  std::vector<Ref<InputBase>> _manuals;
  Ref<InputBase> _auto;
  Ref<InputBase> _input;
  std::optional<KelmoSkinLoader> _skinLoader;
  Subject<int> _inputSubject;
  bool _isError = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
