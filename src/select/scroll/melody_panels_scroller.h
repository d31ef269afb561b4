#pragma once

#include "common/days_left/days_left.h"
#include "common/select_sound/melody_select_sound_player.h"
#include "select/popup/melody_difficulty_selection_panel.h"
#include "select/scroll/panels_scroller.h"

namespace KELMO_APP::Scene::MelodySelectV6::Contents::Scroll {

/// Whether the pop-up is already open when the list first shows.
enum class InitialOpenOrder { None, Course, Score };

/// The list of song selection. It starts on the song that was played last.
class MelodyPanelsScroller : public FilterPanelsScrollerBase {
 public:
  static MelodyPanelsScroller& Build(Node& node, MelodySelectSoundPlayer& soundPlayer);
  /// The template puts one in `CenterSlot` and hands it over here.
  void SetPopup(MelodyDifficultySelectionPanel& popup) { _popup = popup; }
  MelodyDifficultySelectionPanel& Popup() const { return *_popup; }

  void SetUp(const MelodyList& melodies, InitialOpenOrder initialOpenOrder);
  void Rebuild(const MelodyList& melodies, bool isSamePanelFocus, bool isCheckGenre) override;

  bool IsPopupOpen() const override { return _popup->IsActive(); }
  bool IsPopupAnimating() const override { return _popup->IsAnimationRunning(); }
  void ClosePopup() override { _popup->ForceClose(); }

 private:
  void OnPostSetupItems() override;
  void OnCategoryClick(int key) override;
  void OnLateUpdate() override;

  std::optional<int> FindLastPlayedSlot() const;

  Ref<MelodyDifficultySelectionPanel> _popup;
  std::optional<int> _scorePanelOpenedIndex;  ///< The row whose pop-up is open from the start.
  bool _isForceOpen = false;
};

/// A row of that list. At the centre it has its song previewed, and opens the pop-up once the list lies still.
class MelodyItemPanel : public FilterItemPanelBase {
 public:
  MelodyItemPanel(MelodyPanelsScroller& scroller, MelodySelectSoundPlayer& soundPlayer)
      : _list(scroller), _soundPlayer(soundPlayer) {}

  static MelodyItemPanel& Build(Node& node, MelodyPanelsScroller& scroller, MelodySelectSoundPlayer& soundPlayer);

  void OpenFromStarted();

 private:
  void SetChildrenPanel() override;
  void OnCenterUpdate() override;

  /// Empty for a song that the player may keep.
  std::string GetExpirationDate() const;
  MelodyDifficultySelectionPanel::SizeReceiver SizeReceiver();

  Ref<MelodyPanelsScroller> _list;
  Ref<MelodySelectSoundPlayer> _soundPlayer;
  Ref<DaysLeftOwner> _daysLeftOwner;
  Ref<Node> _new;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Contents::Scroll

namespace KELMO_APP::Scene::MelodySelectV6 {
using Contents::Scroll::InitialOpenOrder;
using Contents::Scroll::MelodyPanelsScroller;
}  // namespace KELMO_APP::Scene::MelodySelectV6
