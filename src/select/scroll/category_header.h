#pragma once

#include "select/namespaces.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item {

/// How a category is shown under the player's current sort.
struct CategoryLook {
  /// Throws for a key that has no place under that sort.
  static CategoryLook Of(int key);

  std::string label;
  Sprite icon;
  std::string mark;  ///< Written on the icon.
  Color color;
  bool isRecommend = false;
};

/// One tab. It is named "Tab.<label>".
class CategoryItem : public Component {
 public:
  static constexpr float SelectedSize = 270;
  static constexpr float UnSelectedSize = 72;

  static CategoryItem& Build(Node& node, int key, Action onClick);

  int Key() const { return _key; }
  /// Only the selected tab is wide enough for its label.
  void SetSelected(bool isSelected);

 private:
  int _key = 0;
  Ref<Node> _label;
};

/// The row of tabs above a song list, one for each of its categories. That of the centre song is open.
class CategoryHeader : public Component {
 public:
  static constexpr float Height = 64;

  /// The row shrinks to stay within the node's width.
  static CategoryHeader& Build(Node& node);

  void Show(const std::vector<int>& keys, std::function<int()> getCenterPanelCategory,
            const std::function<void(int key)>& onCategoryClick);

 private:
  void OnUpdate() override { Follow(); }
  void Follow();

  Ref<Node> _row;
  std::vector<Ref<CategoryItem>> _categoryPanels;
  std::function<int()> _getCenterPanelCategory;
};

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item
