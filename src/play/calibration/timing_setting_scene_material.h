#pragma once

#include "common/background/background_handler.h"
#include "framework/scene/scene_base.h"
#include "play/hud/melody_play_ui.h"
#include "play/input/input_handler.h"
#include "play/note/music_score.h"
#include "play/sound/melody_player.h"

namespace KELMO_APP::Scene::TimingSetting {

/// The timing offset that is being tried, in steps. The running chart follows it at once.
class DelaySetter : public Component {
 public:
  static DelaySetter& Build(Node& node, MelodyPlay::KelmoCoreHandler& kelmoCoreHandler);

  /// Starts from the stored offset.
  void Initialize();
  void Reset() { SetDelay(0); }
  int Delay() const { return _delay; }
  /// In milliseconds.
  float MelodyPlayDelay() const;

 private:
  void SetDelay(int steps);

  Ref<MelodyPlay::KelmoCoreHandler> _kelmoCoreHandler;
  Ref<Text> _delayText;
  int _delay = 0;
};

/// The large drum, with a touch area that stays clear of the buttons above the lane.
class TimingSettingInput : public MelodyPlay::ManualInput {
 public:
  static constexpr float DefaultSize = 501;

 private:
  float TouchAreaHeight() const override;
};

/// Shows the input and the judgements, and nothing else.
class TimingSettingUI : public MelodyPlay::MelodyPlayUIBase {
 public:
  static TimingSettingUI& Build(Node& canvas, const MelodyPlay::PlayLayout& layout,
                                const MelodyPlay::KelmoCoreHandler& kelmoCoreHandler,
                                const MelodyPlay::InputHandler& inputHandler);

  void SetHitResultParameter(int input, const kelmocore::HitResultParameter& result) override;
};

/// Lets the player tune the timing offset against a plain looping beat; closing stores the offset. Its one
/// parameter is the options list's scroll position, which it hands back.
class TimingSettingSceneMaterial : public SceneMaterialBase {
 public:
  static TimingSettingSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;
  void Reload(bool isMaterializing) override;

 private:
  Task<> LoadSong();
  Task<> Setup();
  void Delete();
  void OnClickReset();
  void OnClickClose();
  void Leave(bool isSave);

  Ref<MelodyPlay::KelmoCoreHandler> _kelmoCoreHandler;
  Ref<MelodyPlay::InputHandler> _inputHandler;
  Ref<MelodyPlay::MusicScoreBase> _musicScore;
  Ref<MelodyPlay::MelodyPlayerBase> _melodyPlayer;
  Ref<MelodyPlay::InputSoundPlayerBase> _inputSoundPlayer;
  Ref<DelaySetter> _delaySetter;
  Ref<BackgroundHandler> _backgroundHandler;
  std::shared_ptr<KelmoCPKLoader> _loader;
  KelmoMelodyAttribute _melody;
  float _optionScrollPosition = 0;
  bool _isSave = false;
};

}  // namespace KELMO_APP::Scene::TimingSetting
