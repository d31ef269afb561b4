/*
 * Runs a reusable row of a song list. SetPanel gives it a song, then OnUpdate checks on each frame
 * whether it is the centre row and, if so, lets the subclass act. A tap goes to the list's scroll
 * rect, which moves the row to the centre.
 */
#include "select/scroll/item_panel.h"

#include "content/song/kelmo_melody_category_extractor.h"
#include "select/scroll/panels_scroller.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item {

// The fields are set before SetChildrenPanel, which reads them.
void ItemPanelBase::SetPanel(MelodyRecord melody, int index, int actualIndex) {
  _melodyAttribute = std::move(melody);
  _index = index;
  _actualIndex = actualIndex;
  SetChildrenPanel();
}

bool FilterItemPanelBase::IsCenter() const {
  return _scroller->GetCenterIndexed().IsSameIndexed(Index(), ActualIndex());
}

void FilterItemPanelBase::SetChildrenPanel() {
  _mainTitle->SetText(_melodyAttribute->MainTitle);
  ShowCategory(KelmoMelodyCategoryExtractor::GetIndexByCategoryForIncludesSpecial(*_melodyAttribute));
}

// While the pop-up animates, the tap is dropped before IsCenterClick can move the list.
void FilterItemPanelBase::OnClick() {
  if (!_scroller->IsPopupAnimating() && !IsCenterClick()) _scroller->ClosePopup();
}

bool FilterItemPanelBase::IsListMoving() const { return _scroller->Rect().IsDrag() || _scroller->Rect().IsScrolling(); }

bool FilterItemPanelBase::ShouldOpenPopup() const {
  return !IsListMoving() && !_scroller->Rect().IsAutoAdjustment() && !_scroller->IsPopupOpen();
}

void FilterItemPanelBase::OnUpdate() {
  if (!_melodyAttribute) return;
  const bool isCenter = IsCenter();
  _selectPanel->SetActive(isCenter);
  // Runs before the alpha is chosen, since it may open the pop-up.
  if (isCenter) OnCenterUpdate();
  // The pop-up draws the centre song itself.
  _canvasGroup->SetAlpha(isCenter && _scroller->IsPopupOpen() ? 0 : 1);
}

bool FilterItemPanelBase::IsCenterClick() {
  FixedFlickScrollRect& list = _scroller->Rect();
  if (list.IsDrag()) return false;
  // With the centre at 10, row 12 moves the list by 2 and row 8 by -2.
  const int distance = ActualIndex() - _scroller->GetCenterIndexed().ActualIndex;
  distance == 0 ? list.FixedPosition() : list.MoveIndex(distance);
  return distance == 0;
}

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Item
