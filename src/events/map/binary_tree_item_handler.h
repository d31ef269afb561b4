#pragma once

#include "content/event/event_downloaders.h"
#include "events/details/event_melody_details_panel.h"
#include "events/map/tree_parts.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

/// Lays out one difficulty's stage panels, branching from left to right. A first tap centres a stage, and a second
/// opens it.
class BinaryTreeItemHandler : public Component {
 public:
  static constexpr Vec2 PanelSpace{352, 126};
  static constexpr Vec2 HorizontalPanelSize{525, 130};
  static constexpr Vec2 VerticalPanelSize{130, 525};
  static constexpr int NoStage = -1;

  /// The tree covers the node; its zoom button goes on `controls`.
  static BinaryTreeItemHandler& Build(Node& node, Node& controls, Details::EventMelodyDetailsPanel& details,
                                      EventMelodyDownloader& downloader);

  /// `datas` is ordered by stage id and starts with the root. `isSimple` stands the panels upright.
  Task<> CreateItem(std::string eventId, std::vector<Stage> datas, bool isSimple);
  /// Gives the panels newer records of their stages.
  void SetItemData(std::vector<Stage> datas);
  void UpdateContentsSize();
  void SelectTarget(int id, bool isShowDetails);
  /// Shows the whole tree, with no stage selected.
  void Reset();

 private:
  void OnEnable() override { Start(ShowFirstView()); }
  Task<> ShowFirstView();

  Vec2 PanelSize() const { return _isVertical ? VerticalPanelSize : HorizontalPanelSize; }
  float SpaceX() const { return PanelSize().x + PanelSpace.x; }
  float SpaceY() const { return (PanelSize().y + PanelSpace.y) / 2; }
  Stage FindStage(int id) const;

  /// Gives the number of levels down to the stage's last descendant.
  int Create(const Stage& stage, int depth, int order, int max, Ref<EventMelodyItemPanel> parent);
  EventMelodyItemPanel& CreatePanel(const Stage& stage, Ref<EventMelodyItemPanel> parent);
  Vec2 GetPanelPosition(int order, int max, int levels, int depth) const;
  void CreatorLine(const EventMelodyItemPanel& panel);
  float TreeHeight() const;

  Task<> MelodyDownload(Stage stage);
  static void ShowMelodyLockDialog(const Stage& parent);

  Ref<Node> _worldPanel;
  Ref<Node> _contentPanel;
  Ref<ScrollView> _scrollRect;
  Ref<ContentsScaler> _scaler;
  Ref<Details::EventMelodyDetailsPanel> _detailsPanel;
  Ref<EventMelodyDownloader> _melodyDownloader;

  std::vector<Stage> _datas;
  std::vector<Ref<EventMelodyItemPanel>> _items;
  bool _isVertical = false;
  int _stageId = NoStage;
  int _depth = 0;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
