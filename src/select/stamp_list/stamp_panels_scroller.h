#pragma once

#include "select/scroll/panels_scroller.h"
#include "select/stamp_list/stamp_melody_list_difficulty_selection_panel.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {

/// The list of reward songs. It starts on the first, with its pop-up open.
class StampPanelsScroller : public FilterPanelsScrollerBase {
 public:
  /// `windows` covers the screen.
  static StampPanelsScroller& Build(Node& node, Node& windows);

  StampMelodyListDifficultySelectionPanel& Popup() const { return *_popup; }
  AuditionBGMMelodySelectSoundPlayer& Sounds() const { return *_soundPlayer; }

  bool IsPopupOpen() const override { return _popup->IsActive(); }
  bool IsPopupAnimating() const override { return _popup->IsAnimationRunning(); }
  void ClosePopup() override { _popup->ForceClose(); }

 private:
  void OnPostSetupItems() override;
  void OnLateUpdate() override;

  Ref<StampMelodyListDifficultySelectionPanel> _popup;
  Ref<AuditionBGMMelodySelectSoundPlayer> _soundPlayer;
  bool _isForceOpen = false;
};

/// One of its rows.
class StampItemPanel : public FilterItemPanelBase {
 public:
  explicit StampItemPanel(StampPanelsScroller& list) : _list(list) {}

 private:
  void OnCenterUpdate() override;

  Ref<StampPanelsScroller> _list;
};

}  // namespace KELMO_APP::Scene::StampMelodyListV6
