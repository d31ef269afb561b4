#pragma once

#include "common/character/result_character.h"
#include "common/result/result_background.h"
#include "content/song/kelmo_cpk_loader.h"
#include "data/song/kelmo_melody_play_scored.h"
#include "framework/scene/scene_base.h"
#include "play/result/result_stamp_step.h"
#include "play/result/result_window.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// The screen after a play. It records and registers the `ResultScoreParameter` that it is given, counts it up, gives
/// out the stamps and leads back to song selection.
class MelodyPlayResultSceneMaterial : public SceneMaterialBase {
 public:
  static MelodyPlayResultSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  /// The close button takes one tap in this many seconds.
  static constexpr double ClickWait = 1;
  static constexpr int FramesBeforeTally = 30;
  /// A failure this close to the clear line is a near miss.
  static constexpr float NearClearMargin = 1000;

  MelodyDifficulty Difficulty() const { return MelodyDifficulty(_result.Course); }
  const char* DifficultyName() const;

  /// Part of the template.
  void ShowSong(const std::string& title);

  Task<> Perform();
  void ShowFailure();
  Task<> Celebrate();
  void Completed() { _closeButton->GetNode().SetActive(true); }

  Task<> OnClickClose();
  Task<> MoveMelodySelectScene();
  static Task<> StoreReviewRequestCheck();
  Task<> ShowClearInterstitial();

  Ref<ResultBackground> _background;
  Ref<Text> _title;
  Ref<Image> _courseIcon;
  Ref<Image> _coursePlate;
  Ref<ResultWindow> _window;
  Ref<PerformanceCharacterHandler> _character;
  Ref<ResultSoundPlayer> _soundPlayer;
  Ref<ResultStampStep> _stampStep;
  Ref<Button> _closeButton;

  ResultScoreParameter _result;
  std::optional<KelmoCPKLoader> _loader;
  bool _isLeaving = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
