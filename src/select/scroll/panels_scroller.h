#pragma once

#include "select/scroll/category_header.h"
#include "select/scroll/item_panel.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Scroll {

/// Names one row: the list is endless, so the slot `Index` is shown at many an `ActualIndex`.
struct PanelIndexed {
  bool IsSameIndexed(int index, int actualIndex) const { return Index == index && ActualIndex == actualIndex; }

  int Index = 0;  ///< -1 in an empty list.
  int ActualIndex = 0;
};

/// One place of the list.
struct PanelProperty {
  /// The key of its category under the player's current sort, which may have changed since the list was built.
  int Category() const;

  MelodyRecord Attribute;
  int Index = 0;
  int InCategoryIndex = 0;
};

/// Turns songs into the slots of a recycling list, grouped by category, and knows which is at the centre.
class PanelsScrollerBase : public Component {
 public:
  /// The groups come in the order of their first songs.
  static std::vector<PanelProperty> BuildPanels(const MelodyList& melodies);

  SelectItemScrollRect& Rect() const { return *_rect; }
  SelectItemScrollController& Controller() const { return *_controller; }

  /// During a drag, the row that it would settle on.
  PanelIndexed GetCenterIndexed() const;
  /// Null in an empty list.
  MelodyRecord GetCenterMelody() const;

 protected:
  /// Replaces the slots. The rows go on showing the old ones until they are refilled.
  void SetMelodies(const MelodyList& melodies);
  /// Runs once, when the rows have been made.
  virtual void OnPostSetupItems() = 0;

  const std::vector<PanelProperty>& Slots() const { return _melodyPanelProperties; }
  std::vector<int> CategoryIndexes() const;
  int GetCenterPanelCategory() const { return Slots().at(GetCenterIndexed().Index).Category(); }
  /// The row at that place of the endless list, or null.
  ItemPanelBase* FindPanel(int actualIndex) const;
  /// Jumps, so that the centre row's actual index is the slot's.
  void CenterOn(int index);

  std::optional<int> FindSlot(const std::predicate<const KelmoMelodyAttribute&> auto& test) const {
    const auto slot = std::ranges::find_if(Slots(), [&](const PanelProperty& each) { return test(*each.Attribute); });
    return slot == Slots().end() ? std::nullopt : std::optional(slot->Index);
  }

  Ref<SelectItemScrollRect> _rect;
  Ref<SelectItemScrollController> _controller;

 private:
  void OnUpdateItem(int index, int actualIndex, Node& view);

  std::vector<PanelProperty> _melodyPanelProperties;
  std::vector<Ref<ItemPanelBase>> _melodyPanelItems;
};

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Contents::Scroll

namespace KELMO_APP::Scene::Common::FilterMelodySelect::Contents::Scroll {

/// A song list under its row of tabs, with a pop-up that opens over the centre row.
class FilterPanelsScrollerBase : public PanelsScrollerBase {
 public:
  static constexpr float MaxItemSize = 220;

  /// For a template: puts the tabs along the top of this component's node, and the list below them. `row` builds one
  /// row.
  void Dress(InfiniteScroll::Prototype row);
  /// Where the pop-up goes: on the centre row and above the others. A drag that starts on it turns the list.
  Node& CenterSlot() const { return *_centerSlot; }

  /// Centres the first song. A list without songs must be hidden.
  void SetUp(const MelodyList& melodies);
  /// After a change of filter. With `isSamePanelFocus` the centre song stays, if it is still listed; `isCheckGenre`
  /// tells its entries in different tabs apart.
  virtual void Rebuild(const MelodyList& melodies, bool isSamePanelFocus, bool isCheckGenre);
  /// The same, always keeping the song, with the rows gathered for `SlideInAsync`.
  void RebuildSlideIn(const MelodyList& melodies, bool isCheckGenre);
  /// Jumps to that entry, or to the first when it is not listed.
  void SelectPanel(const KelmoMelodyAttribute& melody);

  bool IsActive() const { return _rect->GetNode().IsActive(); }
  void SetActive(bool isActive);
  void SetHeaderActive(bool isActive) { _category->GetNode().SetActive(isActive); }

  /// Switch this off for the length of a slide.
  void SetScrollActive(bool isActive) { _rect->SetScrollActive(isActive); }
  void FixedItemPosition() { _rect->FixedItemPosition(); }
  Task<> SlideInAsync() { return _rect->SlideInAsync(); }
  Task<> SlideOutAsync() { return _rect->SlideOutAsync(); }

  virtual bool IsPopupOpen() const = 0;
  virtual bool IsPopupAnimating() const = 0;
  /// At once.
  virtual void ClosePopup() = 0;

 protected:
  void OnPostSetupItems() override { BuildHeader(); }
  /// Closes the pop-up, and jumps to the category's first song.
  virtual void OnCategoryClick(int key);

 private:
  float GetPanelHeight(int actualIndex) const;
  int SlotOf(const KelmoMelodyAttribute& melody, bool isCheckGenre) const;
  void BuildHeader();
  void OnWheel(int notches);

  Ref<CategoryHeader> _category;
  Ref<Node> _centerSlot;
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::Contents::Scroll
