/*
 * Opens the pop-up for the row that reaches the centre if that is called for, and once unasked for
 * the first row after the items are set up.
 */
#include "select/stamp_list/stamp_panels_scroller.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {
namespace {

auto Resizer(ItemPanelBase& row) { return row.Owned(std::bind_front(&ItemPanelBase::PanelUpdate, &row)); }

}  // namespace

void StampPanelsScroller::OnPostSetupItems() {
  FilterPanelsScrollerBase::OnPostSetupItems();
  _isForceOpen = true;
}

// The flag drops on the first pass even when there is no panel 0, so an empty list opens nothing.
void StampPanelsScroller::OnLateUpdate() {
  if (!std::exchange(_isForceOpen, false)) return;
  if (ItemPanelBase* first = FindPanel(0)) _popup->OpenFromStarted(first->MelodyAttribute(), "", Resizer(*first));
}

void StampItemPanel::OnCenterUpdate() {
  _list->Sounds().PlaySelect(ActualIndex());
  if (ShouldOpenPopup()) _list->Popup().SetUp(_melodyAttribute, "", Resizer(*this));
}

}  // namespace KELMO_APP::Scene::StampMelodyListV6
