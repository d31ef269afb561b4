#pragma once

#include "common/background/background_handler.h"
#include "select/filter_window/filter_panel.h"
#include "select/list/melody_item_panel_async_processor.h"
#include "select/list/melody_list_provider.h"
#include "select/scene/event_checker.h"
#include "select/scene/scene_transition_handler.h"
#include "select/scroll/melody_panels_scroller.h"
#include "select/scroll/select_scene_material_base.h"
#include "select/stamps/stamp_card_handler.h"
#include "select/stamps/start_bonus_window.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Song selection, the menu that every other screen returns to.
class MelodySelectV6SceneMaterial : public SelectSceneMaterialBase<MelodyPanelsScroller> {
 public:
  /// Of the taps on the two quick filters within this many seconds, only the first counts.
  static constexpr double LimitTime = 0.5;

  static MelodySelectV6SceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;
  bool IsFocusScene() const override { return true; }

 private:
  /// Part of the template: lights the buttons of the filters that are on.
  void ShowFilter(const FilterAttribute& filter);

  // Opening
  Task<> SetupList();
  Task<> SetupStampAsync();
  void WireFilterButtons();

  // What is shown on arrival, in this order
  void OnCreate() override;
  void OnStart() override;
  void ShowExpiredMelodyDialog();
  void ShowStartBonusWindow();

  void OnApplicationPause(bool paused) override;
  Task<> CheckLoginDay();

  // The list
  void OnClickFilterButton();
  void OnClickQuickFilter(bool FilterAttribute::* flag);
  void Filter(FilterAttribute filter);
  Task<> FilterOrderAsync(FilterAttribute filter);
  void ShowList();
  void UpdateFavorite(const KelmoMelodyAttribute& melody) const;
  MelodyItemPanelAsyncProcessor::Job DetailJob();
  Task<> CacheMelodyAsync(std::string melodyId);
  void RecordCenterMelody() const;

  Ref<BackgroundHandler> _background;
  Ref<Node> _canvas;  ///< Of the windows.
  Ref<StampCardHandler> _stampCardHandler;
  Ref<StartBonusWindow> _startBonusWindow;
  Ref<Node> _nonMelodyWindow;
  Ref<Button> _new;
  Ref<Button> _favorite;
  Ref<Button> _filter;
  Ref<Node> _filterIcon;
  Ref<Common::FilterMelodySelect::Panel::FilterPanel> _filterPanel;
  Ref<MelodyListProvider> _melodyListProvider;
  Ref<MelodySelectSoundPlayer> _soundPlayer;
  Ref<EventChecker> _eventChecker;
  Ref<SceneTransitionHandler> _sceneTransitionHandler;
  MelodyItemPanelAsyncProcessor _asyncProcessor{DetailJob()};
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
