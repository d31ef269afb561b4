#pragma once

#include "common/background/background_handler.h"
#include "common/event/event_difficulty_select.h"
#include "common/event/event_points.h"
#include "common/event/event_scene_material_base.h"
#include "events/adverts/event_show_ad.h"
#include "events/all_clear/event_clear_share.h"
#include "events/map/binary_tree_item_handler.h"
#include "events/tutorial/tutorial_window.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

/// An event's stage map. Its first parameter is the event's id; a second one is the index of a difficulty chosen on
/// the way in (`int`), that all stages have just been cleared (`bool`), or the stages just opened (`vector<int>`).
class BinaryTreeMelodySelectSceneMaterial : public EventSceneMaterialBase {
 public:
  static BinaryTreeMelodySelectSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;
  bool IsFocusScene() const override { return true; }

 private:
  static constexpr int NoDifficulty = -1;

  void OnStart() override { Start(MoveTarget()); }
  void OnApplicationPause(bool paused) override;

  int SelectDifficulty() const;
  std::vector<Stage> SelectEventMusicData() const { return _eventData->GetDifficultyMusic(SelectDifficulty()); }

  /// Fills `_eventData`, and gives the player's progress in the event. Nothing when the player is being sent back
  /// instead.
  Task<std::optional<GetEventPlayerStatusEntry>> CreateEventData();
  Task<> LeaveWithoutEvent();
  void ChooseFirstDifficulty(int index);
  void StoreDifficulty(int index);
  Task<> Initialize();
  Task<> CreateTree();
  Task<> MoveTarget();

  void OnSelectDifficulty(int index);
  Task<> DifficultyChange(int index);
  void OnClickClose();
  void OnClickEventPrize();
  void OnClickAllStageClear();
  void OnClickHelp();
  void OnClickGlobalMenu();

  Ref<BinaryTreeItemHandler> _itemHandler;
  Ref<UI::Background::Event::BackgroundHandler> _backgroundHandler;
  Ref<EventDifficultySelect> _eventDifficultySelect;
  Ref<EventClear::EventClearShare> _eventClearShare;
  Ref<ShowAd::EventShowAd> _showAd;
  Ref<EventPointDisplay> _pointText;
  Ref<EventMelodyDownloader> _melodyDownloader;
  Ref<Blackout> _blackout;
  Ref<Tutorial::TutorialWindow> _description;
  Ref<Sound::EventSoundPlayer> _soundPlayer;

  std::shared_ptr<CollaboEventData> _eventData;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
