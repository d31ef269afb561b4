#pragma once

#include "common/character/result_character.h"
#include "common/result/result_background.h"
#include "content/song/kelmo_cpk_loader.h"
#include "events/adverts/event_result_ad.h"
#include "events/result/result_window.h"
#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene::EventResult {

/// The result of a stage's play. Its parameters are the `ResultScoreParameter` and the stage.
class EventResultSceneMaterial : public SceneMaterialBase {
 public:
  /// Frames before the count starts.
  static constexpr int WaitFrame = 30;
  /// Seconds for which the close button ignores another tap.
  static constexpr double ButtonLock = 1;

  static EventResultSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void OnStart() override { Start(Perform()); }

  /// Reports the play, retrying for as long as the player still wants the points.
  Task<> SendEventResult();
  Task<> Initialize(bool isHiScore);
  Task<> Perform();
  Task<> FinishScoreCount();
  Task<> MoveMelodySelectScene();
  void MoveNextScene() const;

  /// Part of the template.
  void Dress(const std::string& melodyTitle);

  Ref<MelodyPlayResult::ResultBackground> _background;
  Ref<Text> _melodyTitle;
  Ref<Image> _courseIcon;
  Ref<ResultWindow> _window;
  Ref<MelodyPlayResult::PerformanceCharacterHandler> _character;
  Ref<MelodyPlayResult::ResultSoundPlayer> _soundPlayer;
  AdPoint::EventResultAd _resultAd;

  MelodyPlayResult::ResultScoreParameter _result;
  Stage _eventData;
  /// The played song's archive, bound for as long as the scene shows its result.
  std::optional<KelmoCPKLoader> _loader;
  bool _isClear = false;  ///< Every target was met.
  std::optional<EventResultEntry> _eventResult;
  ReactiveProperty<bool> _isButtonActive;
};

}  // namespace KELMO_APP::Scene::EventResult
