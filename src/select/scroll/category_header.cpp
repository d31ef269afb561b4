/*
 * Shows a row of category tabs and keeps the one for the list's centre song open, asking a
 * callback for the current key whenever Follow runs.
 */
#include "select/scroll/category_header.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item {

void CategoryItem::SetSelected(bool isSelected) {
  _label->SetActive(isSelected);
  GetNode().SetSizeDelta({isSelected ? SelectedSize : UnSelectedSize, GetNode().SizeDelta().y});
}

void CategoryHeader::Show(const std::vector<int>& keys, std::function<int()> getCenterPanelCategory,
                          const std::function<void(int key)>& onCategoryClick) {
  for (const auto& tab : std::exchange(_categoryPanels, {})) tab->GetNode().SetActive(false).Destroy();
  for (const int key : keys) {
    // The capture copies the callback and the key, so a tab can be clicked after Show has
    // returned.
    _categoryPanels.emplace_back(CategoryItem::Build(_row->AddChild("Tab"), key, [=] { onCategoryClick(key); }));
  }
  _getCenterPanelCategory = std::move(getCenterPanelCategory);
  Follow();
}

// Every frame, so that the tabs never lag behind the list.
void CategoryHeader::Follow() {
  // Also avoids calling the callback before the first Show, when it is still empty and would
  // throw.
  if (_categoryPanels.empty()) return;
  const int center = _getCenterPanelCategory();
  for (const auto& tab : _categoryPanels) tab->SetSelected(tab->Key() == center);

  // One tab is open and the rest closed: ten need 270 + 72 * 9 = 918, so a node 459 wide draws
  // them at half size.
  const float width = CategoryItem::SelectedSize + CategoryItem::UnSelectedSize * (_categoryPanels.size() - 1);
  _row->SetScale(std::min(GetNode().Size().x / width, 1.f));
}

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item
