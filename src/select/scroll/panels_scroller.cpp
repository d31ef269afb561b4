/*
 * Turns a song list into slots grouped by category and keeps a recycling scroll list in step with
 * them. SetMelodies swaps the slots and registers callbacks with the controller; these fill a row
 * from its slot and collect the rows once they are made. The filter layer on top adds row heights,
 * jumps to a song, the tabs and the closing of the pop-up. What is at the centre is worked out
 * from the scroll position on each call, so a rebuild must read it before the slots change.
 */
#include "select/scroll/panels_scroller.h"

#include "common/select_sound/select_sound_player.h"
#include "content/song/kelmo_melody_category_extractor.h"

namespace KELMO_APP::Scene {

int PanelProperty::Category() const {
  return KelmoMelodyCategoryExtractor::GetIndexByCategoryForIncludesSpecial(*Attribute);
}

std::vector<PanelProperty> PanelsScrollerBase::BuildPanels(const MelodyList& melodies) {
  struct Group {
    int key;
    MelodyList melodies;
  };
  std::vector<Group> groups;
  for (const MelodyRecord& melody : melodies) {
    const int key = KelmoMelodyCategoryExtractor::GetIndexByCategoryForIncludesSpecial(*melody);
    // Songs with the keys 3, 1, 3 give two groups: key 3 with the first and third song, then key 1
    // with the second.
    const auto group = std::ranges::find(groups, key, &Group::key);
    (group == groups.end() ? groups.emplace_back(key) : *group).melodies.push_back(melody);
  }

  std::vector<PanelProperty> slots;
  for (const Group& group : groups) {
    for (int place = 0; const MelodyRecord& melody : group.melodies) {
      // The size is read before the push, so Index equals the slot's position in the vector. In
      // the example above, Index runs 0, 1, 2 and InCategoryIndex 0, 1, 0.
      slots.push_back({melody, static_cast<int>(slots.size()), place++});
    }
  }
  return slots;
}

PanelIndexed PanelsScrollerBase::GetCenterIndexed() const {
  const int first = _rect->IsDrag() ? _rect->NowScrollingIndex() : _rect->ItemIndex();
  const int center = first + _controller->CenterDifference();
  return {_controller->ConvertIndex(center), center};
}

MelodyRecord PanelsScrollerBase::GetCenterMelody() const {
  // The test for an empty list must come first: the index is -1 there, and at() would throw.
  return Slots().empty() ? nullptr : Slots().at(GetCenterIndexed().Index).Attribute;
}

void PanelsScrollerBase::SetMelodies(const MelodyList& melodies) {
  // The slots are replaced before Register, which takes their count and whose row callback reads
  // them.
  _melodyPanelProperties = BuildPanels(melodies);
  _controller->Register(static_cast<int>(Slots().size()), std::bind_front(&PanelsScrollerBase::OnUpdateItem, this),
                        [this] {
                          _melodyPanelItems.clear();
                          for (const Ref<Node>& view : _rect->GetInfiniteScroll().Items())
                            _melodyPanelItems.emplace_back(view->Get<ItemPanelBase>());
                          OnPostSetupItems();
                        });
  _rect->CalclateScrollAreaSize();
}

std::vector<int> PanelsScrollerBase::CategoryIndexes() const {
  std::vector<int> keys;
  for (const PanelProperty& slot : Slots()) {
    // The whole of `keys` is searched, not just its last entry: after a change of sort, slots of
    // one category need not lie together.
    if (const int key = slot.Category(); std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

ItemPanelBase* PanelsScrollerBase::FindPanel(int actualIndex) const {
  const auto panel = std::ranges::find(_melodyPanelItems, actualIndex, &ItemPanelBase::ActualIndex);
  return panel == _melodyPanelItems.end() ? nullptr : panel->Get();
}

// The reverse of the sum in GetCenterIndexed: with a difference of 7, slot 0 sets the list to -7,
// and -7 + 7 is 0 again.
void PanelsScrollerBase::CenterOn(int index) { _rect->SetIndex(index - _controller->CenterDifference()); }

void PanelsScrollerBase::OnUpdateItem(int index, int actualIndex, Node& view) {
  if (!Slots().empty()) view.Get<ItemPanelBase>()->SetPanel(Slots().at(index).Attribute, index, actualIndex);
}

void FilterPanelsScrollerBase::SetUp(const MelodyList& melodies) {
  _controller->Register([this](int actualIndex) { return GetPanelHeight(actualIndex); },
                        [] { return FilterItemPanelBase::Size.y; }, [] { return MaxItemSize; });
  SetMelodies(melodies);
  CenterOn(0);
}

void FilterPanelsScrollerBase::Rebuild(const MelodyList& melodies, bool isSamePanelFocus, bool isCheckGenre) {
  // Taken before SetUp, which replaces the slots and jumps to the first one. It is null if the old
  // list was empty, and the new list then stays on its first song.
  const MelodyRecord center = GetCenterMelody();
  SetUp(melodies);
  if (center && isSamePanelFocus) CenterOn(SlotOf(*center, isCheckGenre));
  _rect->ForceScrollUpdate();
  _rect->ResetItem();
  SelectSoundPlayer::DisabledPlaySelect();
  // OnPostSetupItems runs only once, so without this call the tabs would still show the categories
  // of the old list.
  BuildHeader();
}

void FilterPanelsScrollerBase::RebuildSlideIn(const MelodyList& melodies, bool isCheckGenre) {
  Rebuild(melodies, true, isCheckGenre);
  _rect->SlideSetting();
}

void FilterPanelsScrollerBase::SelectPanel(const KelmoMelodyAttribute& melody) {
  CenterOn(SlotOf(melody, true));
  _rect->ForceScrollUpdate();
}

void FilterPanelsScrollerBase::SetActive(bool isActive) {
  _rect->GetNode().SetActive(isActive);
  SetHeaderActive(isActive);
}

void FilterPanelsScrollerBase::OnCategoryClick(int key) {
  ClosePopup();
  const auto first = std::ranges::find_if(
      Slots(), [key](const PanelProperty& slot) { return slot.InCategoryIndex == 0 && slot.Category() == key; });
  if (first != Slots().end()) CenterOn(first->Index);
}

float FilterPanelsScrollerBase::GetPanelHeight(int actualIndex) const {
  const ItemPanelBase* panel = FindPanel(actualIndex);
  // A place that no row shows at the moment counts with the plain row height.
  return panel ? panel->GetPanelHeight() : FilterItemPanelBase::Size.y;
}

int FilterPanelsScrollerBase::SlotOf(const KelmoMelodyAttribute& melody, bool isCheckGenre) const {
  return FindSlot([&](const KelmoMelodyAttribute& listed) {
           return listed.MelodyId == melody.MelodyId && (!isCheckGenre || listed.Genre == melody.Genre);
         })
      .value_or(0);
}

void FilterPanelsScrollerBase::OnWheel(int notches) {
  if (_rect->IsDrag()) return;
  ClosePopup();
  // Stops what is left of a fling, which would otherwise carry the list on past the step.
  _rect->SetVelocity({});
  _rect->MoveIndex(notches);
}

void FilterPanelsScrollerBase::BuildHeader() {
  // The tabs ask for the centre category through a callback that throws on an empty list, one
  // reason why such a list must be hidden.
  _category->Show(
      CategoryIndexes(), [this] { return GetCenterPanelCategory(); }, [this](int key) { OnCategoryClick(key); });
}

}  // namespace KELMO_APP::Scene
