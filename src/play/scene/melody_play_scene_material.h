#pragma once

#include "data/event/collabo_event_data.h"
#include "framework/scene/scene_base.h"
#include "play/character/performance_character_handler.h"
#include "play/core/score_handler.h"
#include "play/hud/melody_play_ui.h"
#include "play/input/input_handler.h"
#include "play/note/music_score.h"
#include "play/pause/melody_play_pause.h"
#include "play/sound/melody_player.h"
#include "play/stage/vimlo_handler.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// A 4:3 screen has a material of its own.
class MelodyPlaySceneController : public SceneControllerBase {
 public:
  static constexpr const char* MaterialPath4x3 = "MelodyPlay4x3";

  using SceneControllerBase::SceneControllerBase;
  std::string MaterialResourcePath() const override;
};

/// Plays one chart of one song, and moves on to its result.
///
/// Its parameters, by position: the bound `KelmoCPKLoader`, the `MelodyDifficulty`, the `KelmoMelodyAttribute`, the
/// options word and, for an event's stage, the `CollaboEventMelodyData`. The records come as `shared_ptr`s.
class MelodyPlaySceneMaterial : public SceneMaterialBase {
 public:
  /// Seconds from the closing sound to the fade-out.
  static constexpr float TransitionTimer = 3;
  /// Songs that end with their music rather than with their chart.
  static constexpr std::array<std::string_view, 1> MelodyFinishIds{"mgpafe"};

  static MelodyPlaySceneMaterial& Build(Node& node) { return BuildFor(node, PlayLayout::For(false)); }
  static MelodyPlaySceneMaterial& Build4x3(Node& node) { return BuildFor(node, PlayLayout::For(true)); }

  Task<> Materialize() override;
  Task<> Cleanup() override;
  bool IsCleanupGarbageCollection() const override { return true; }
  void Reload(bool isMaterializing) override;

 private:
  using Result = MelodyPlayResult::ResultScoreParameter;

  static MelodyPlaySceneMaterial& BuildFor(Node& node, const PlayLayout& layout);

  void ReadParameters();
  void WatchPauseMenu();

  /// False after a failure, which it has reported.
  Task<bool> Setup(bool isAd);
  Task<bool> SetupPictures();
  Task<> SetupSounds();
  void Begin();
  void OnPause(bool isPause);
  Task<> PauseMusic(bool isPause);
  void Restart();
  Task<> RestartSetup(bool isAd);
  void Delete();

  bool EndsWithMusic() const { return std::ranges::count(MelodyFinishIds, _melody->MelodyId) > 0; }
  bool IsFinishWait() const;
  Task<> Finish();
  void Celebrate(const Result& result);
  Task<> SceneTransitionWait();
  void NextSceneMove(std::optional<Result> result);
  Task<> Leave(std::optional<Result> result);
  void GoToSelection();

  Task<> ShowAd();
  Task<> ShowErrorDialogAsync();
  void SetInputStatus(bool isActive);
  void SetUIInput(bool isWanted);
  int Course() const { return std::min(_difficulty, static_cast<int>(MelodyDifficulty::Mania)); }
  bool IsAuto() const;
  bool IsEvent() const { return _eventData != nullptr; }

  Ref<KelmoCoreHandler> _kelmoCoreHandler;
  Ref<VimloHandler> _vimloHandler;
  Ref<PerformanceCharacterHandler> _performanceCharacter;
  Ref<InputHandler> _inputHandler;
  Ref<MusicScoreBase> _musicScore;
  Ref<MelodyPlayUIBase> _melodyPlayUI;
  Ref<MelodyPlayerBase> _melodyPlayer;
  Ref<InputSoundPlayerBase> _inputSoundPlayer;
  Ref<SoundEffectPlayerBase> _soundEffectPlayer;
  Ref<VoicePlayerBase> _voicePlayer;
  Ref<MelodyPlayPause> _pause;
  Ref<MelodyPlayFade> _fade;
  Ref<Score::ScoreHandler> _scoreHandler;

  std::shared_ptr<KelmoCPKLoader> _loader;
  std::shared_ptr<KelmoMelodyAttribute> _melody;
  std::shared_ptr<CollaboEventMelodyData> _eventData;
  int _difficulty = 0;
  int _options = 0;
  bool _isUIInputWanted = true;
  /// Owns what belongs to one run through the song, which `Delete` ends.
  Object _run;
  Handle _pauseRoutine;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
