#pragma once

#include "framework/list/select_item_scroll.h"
#include "select/namespaces.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::Contents::Scroll {
class FilterPanelsScrollerBase;
}

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item {

/// One row of a song list. The few rows are used over and over: each shows whichever song it was last given.
class ItemPanelBase : public SelectItemSubscriberBase {
 public:
  void SetPanel(MelodyRecord melody, int index, int actualIndex);

  const MelodyRecord& MelodyAttribute() const { return _melodyAttribute; }
  int Index() const override { return _index; }
  int ActualIndex() const override { return _actualIndex; }

  float GetPanelHeight() const { return GetNode().Size().y; }
  /// The pop-up calls this as it grows and shrinks, which pushes the neighbours apart.
  void PanelUpdate(Vec2 size) { GetNode().SetSize(size); }

 protected:
  /// Shows `_melodyAttribute`.
  virtual void SetChildrenPanel() = 0;

  MelodyRecord _melodyAttribute;

 private:
  int _index = 0;
  int _actualIndex = 0;
};

/// A row in the look of both lists: the title on its category's colour, framed while it is at the centre. A tap brings
/// it there.
class FilterItemPanelBase : public ItemPanelBase {
 public:
  static constexpr Vec2 Size{678, 76};

  /// Dresses the node as a T, which is made from the arguments.
  template <class T, class... Arguments>
  static T& Build(Node& node, FilterPanelsScrollerBase& scroller, Arguments&&... arguments) {
    T& panel = node.Add<T>(std::forward<Arguments>(arguments)...);
    static_cast<FilterItemPanelBase&>(panel).Dress(scroller);
    return panel;
  }

  /// The background of the recommendations, to be sliced by `RecommendImageBorder` and drawn white.
  static Sprite RecommendImage();
  static constexpr Insets RecommendImageBorder = Insets::All(20);

  bool IsCenter() const;
  bool IsCenterItem() const override { return _selectPanel->IsActive(); }

 protected:
  void SetChildrenPanel() override;
  /// Runs on every frame in which this row is the centre.
  virtual void OnCenterUpdate() = 0;
  virtual void OnClick();

  FilterPanelsScrollerBase& Scroller() const { return *_scroller; }
  /// Whether the list is being dragged, or still coasts.
  bool IsListMoving() const;
  /// Whether the list lies still, and the pop-up is yet to open on this row.
  bool ShouldOpenPopup() const;

 private:
  // Part of the template.
  void Dress(FilterPanelsScrollerBase& scroller);
  void ShowCategory(int key);

  void OnUpdate() final;
  /// True on the centre row; any other starts gliding there.
  bool IsCenterClick();

  Ref<FilterPanelsScrollerBase> _scroller;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _panelImage;
  Ref<Image> _recommendImage;
  Ref<Image> _categoryIcon;
  Ref<Text> _categoryMark;
  Ref<Text> _mainTitle;
  Ref<Node> _selectPanel;
};

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item
