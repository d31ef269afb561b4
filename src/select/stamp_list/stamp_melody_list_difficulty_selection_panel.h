#pragma once

#include "common/select_sound/melody_select_sound_player.h"
#include "select/download/song_download_executors.h"
#include "select/popup/melody_difficulty_selection_panel.h"
#include "select/stamps/open_order.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {

/// The pop-up of a reward song, from which the player takes it and returns to song selection.
class StampMelodyListDifficultySelectionPanel : public MelodyDifficultySelectionPanel {
 public:
  static StampMelodyListDifficultySelectionPanel& Build(FilterPanelsScrollerBase& scroller,
                                                        AuditionBGMMelodySelectSoundPlayer& sounds, Node& windows);

  /// `cardIndex` is the card being filled, from 1.
  void Initialize(int cardIndex, OpenOrder openOrder);

 private:
  void SetContents() override;
  void PlayAudition(Action onStop, Action onFailed) override;
  void StopAudition() override { _soundPlayer->Stop(); }

  std::shared_ptr<StampMelodyAttribute> Reward() const;
  void OnClickDownload();
  Task<> DownloadAndLeave(std::shared_ptr<StampMelodyAttribute> reward);

  Ref<AuditionBGMMelodySelectSoundPlayer> _soundPlayer;
  Ref<MelodyDownloadExecutor> _melodyDownloadExecutor;
  Ref<Button> _downloadButton;
  Ref<Node> _downloadMark;
  Ref<Node> _acquiredMark;
  int _cardIndex = 0;
};

}  // namespace KELMO_APP::Scene::StampMelodyListV6
