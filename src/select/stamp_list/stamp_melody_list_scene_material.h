#pragma once

#include "common/background/background_handler.h"
#include "common/stamp_card/stamp_card_window.h"
#include "select/scroll/select_scene_material_base.h"
#include "select/stamp_list/stamp_panels_scroller.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {

/// Lists the stamp card's reward songs, to choose one once a page is full or else only to listen to them. Its
/// parameter is an `OpenOrder`.
class StampMelodyListV6SceneMaterial : public SelectSceneMaterialBase<StampPanelsScroller> {
 public:
  /// The cards take their rewards from this many lists in turn.
  static constexpr int RewardListCount = 3;

  static StampMelodyListV6SceneMaterial& Build(Node& node);
  /// The list, from 1, of a card counted from 1.
  static int RoundIndex(int cardIndex) { return 1 + (cardIndex - 1) % RewardListCount; }

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  /// False when the fresh card has no reward waiting any more.
  static Task<bool> RefreshStampCard();
  void SetStampButtons();
  /// The rewards that the player may take now, in the list's order, which becomes the player's sort meanwhile.
  MelodyList EnableMelodiesExtraction(const StampMelodyListEntry& entry);
  void ShowList(MelodyList melodies);

  void OnClickReturn();
  void OnClickStamp();

  Ref<BackgroundHandler> _background;
  Ref<StampCardWindow> _stampCardWindow;
  Ref<Node> _stampButton;
  Ref<Node> _finishedFace;
  Ref<Text> _speech;
  OpenOrder _openOrder = OpenOrder::Download;
  int _cardIndex = 1;
  std::optional<SortKind> _sortKind;  ///< The player's own, while the list's is in force.
};

}  // namespace KELMO_APP::Scene::StampMelodyListV6
