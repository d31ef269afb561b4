/*
 * Builds the nodes of the song list and decides how a category looks. CategoryLook::Of turns a
 * category key into label, icon, mark and colour under the player's current sort, and both the
 * tabs and the rows draw from it, so they match. A tab is built for one key, while a row is
 * dressed once without a song and repainted by ShowCategory whenever it is given another category.
 * The scroller's Dress sets up the scroll area, the slot for the pop-up and the header, and has to
 * run before any of them is used.
 */
#include "content/song/kelmo_core_common_constant.h"
#include "data/user/user_information.h"
#include "engine/input/wheel.h"
#include "framework/style/kit.h"
#include "select/scroll/panels_scroller.h"

namespace KELMO_APP::Scene {
namespace {

/// Enough to fill the tallest screen, with the two that lag behind.
constexpr int RowCount = 15;
// Under the star sort these two positions keep their own label and icon, while the others turn
// into star counts.
constexpr int RecommendPosition = 0;
constexpr int StampRewardPosition = 11;

struct Genre {
  const char* label;
  const char* icon;
};

/// By the category's position.
const std::map<int, Genre> Genres{
    {RecommendPosition, {"おすすめ", "fan"}},
    {1, {"ポップス", "microphone"}},
    {2, {"アニメ", "mask"}},
    {3, {"バーチャル", "headphones"}},
    {4, {"どうよう", "pinwheel"}},
    {5, {"バラエティ", "balloon"}},
    {6, {"クラシック", "piano"}},
    {7, {"ゲーム", "pad"}},
    {8, {"オリジナル", "drum"}},
    {StampRewardPosition, {"スタンプ特典", "stamp"}},
};

/// By `StampCategory`.
constexpr std::array<Genre, 3> StampCards{
    {{"１まいめ", "mountain"}, {"２まいめ", "feather"}, {"３まいめ", "eggplant"}}};

Sprite CategoryIcon(std::string_view name) { return Sprite::Load(fmt::format("Select/list/{}", name)); }

// Made empty; the caller sets the text, which is the number of stars under the star sort and blank
// otherwise.
Text& IconMark(Kit::Parent icon) { return Kit::Label(icon, "", At({0, -2}, {30, 24}), Type::Strong(21)); }

Image& RecommendBackground(Kit::Parent parent) {
  return Kit::Group(parent, "Recommend")
      .Add<Image>(FilterItemPanelBase::RecommendImage())
      .SetSliced(FilterItemPanelBase::RecommendImageBorder);
}

}  // namespace

CategoryLook CategoryLook::Of(int key) {
  const SortKind sort = UserInformation::Property()._sortKey;
  const int position = KelmoCoreCommonConstant::GetCategoryIndex(sort, key);
  const Color color = KelmoCoreCommonConstant::Colors.at(position);
  // Position 5 under the star sort becomes the label "ほし 5こ" with the mark "5" on a star icon.
  if (sort == SortKind::Star && position != RecommendPosition && position != StampRewardPosition) {
    return {fmt::format("ほし {}こ", position), CategoryIcon("star"), std::to_string(position), color};
  }
  // Stamp cards are looked up by the key itself, the rest by position. Both lookups throw when
  // there is no entry, as for key 3 or position 9, so a new category needs its entry here first.
  const Genre& genre = sort == SortKind::Stamp ? StampCards.at(key) : Genres.at(position);
  return {genre.label, CategoryIcon(genre.icon), "", color, position == RecommendPosition};
}

CategoryItem& CategoryItem::Build(Node& node, int key, Action onClick) {
  const CategoryLook look = CategoryLook::Of(key);
  node.SetName("Tab." + look.label);
  auto& tab = node.SetSize({UnSelectedSize, CategoryHeader::Height}).Add<CategoryItem>();
  tab._key = key;
  node.Add<Button>().AddListener(std::move(onClick));

  Image& face = Kit::Chip(node, Fill(Insets::Sides(2, 2)), look.color);
  // Made only for a tab that needs it. A row makes it in any case, since it may show a recommended
  // song later.
  if (look.isRecommend) RecommendBackground(face);
  Node& icon = Kit::Group(face, "Icon", At(Anchor::Left, {10, 0}, {48, 48}));
  icon.Add<Image>(look.icon);
  IconMark(icon).SetText(look.mark);

  // The label is uncovered as the tab widens.
  Node& label = Kit::Group(face, "Label", Fill({60, 0, 8, 0})).SetActive(false);
  // The text below keeps a fixed width of 180 and this mask cuts it off, so it does not wrap while
  // the tab is still narrow.
  label.Add<RectMask>();
  Kit::Label(label, look.label, At(Anchor::Left, {6, 0}, {180, 44}), Type::Outlined(30, Color::White()));
  tab._label = label;
  return tab;
}

CategoryHeader& CategoryHeader::Build(Node& node) {
  auto& header = node.Add<CategoryHeader>();
  header._row = Kit::Row(node, Fill(), 0);
  return header;
}

Sprite FilterItemPanelBase::RecommendImage() { return Sprite::Load("Select/list/recommend"); }

void FilterItemPanelBase::Dress(FilterPanelsScrollerBase& scroller) {
  Node& node = GetNode().SetSize(Size);
  _scroller = scroller;
  _canvasGroup = node.Add<CanvasGroup>();
  node.Add<Button>().AddListener([this] { OnClick(); });

  // Built from back to front. The negative insets let this gold plate reach past the row's edges,
  // so it shows as a rim around the panel added after it.
  _selectPanel = Kit::Chip(node, Fill(Insets::Sides(-8, -5)), Palette::Gold).GetNode().SetActive(false);
  _panelImage = Kit::Chip(node, Fill(Insets::Sides(0, 3)));
  _recommendImage = RecommendBackground(*_panelImage);
  Kit::Group(*_panelImage, "Gloss").Add<Image>(Sprite::Load("Select/list/gloss"));
  _categoryIcon = Kit::Group(node, "Icon", At(Anchor::Left, {18, 0}, {48, 48})).Add<Image>();
  _categoryMark = IconMark(*_categoryIcon);
  _mainTitle = Kit::Label(node, "", Fill({80, 12, 80, 12}), Type::Outlined(36, Color::White()));
}

void FilterItemPanelBase::ShowCategory(int key) {
  // Each part that depends on the category is set on every call, because a reused row still
  // carries the look of its former song.
  const CategoryLook look = CategoryLook::Of(key);
  _panelImage->SetColor(look.color);
  _recommendImage->GetNode().SetActive(look.isRecommend);
  _categoryIcon->SetSprite(look.icon);
  _categoryMark->SetText(look.mark);
  const Color outline = look.isRecommend ? Color::Black() : look.color;
  // The outline is the plate's colour at 40 percent, so a red of 0.5 becomes 0.2. A recommended
  // row has artwork over its plate and takes black instead.
  _mainTitle->SetOutlineColor({outline.r * 0.4f, outline.g * 0.4f, outline.b * 0.4f, 1});
}

void FilterPanelsScrollerBase::Dress(InfiniteScroll::Prototype row) {
  Node& view = Kit::Group(*this, "List", Fill({0, CategoryHeader::Height + 6, 0, 0}));
  _rect = view.Add<SelectItemScrollRect>();
  // A fling stops on the first row that it passes too slowly to reach the next.
  _rect->SetMovement(ScrollView::Movement::Unrestricted).SetDecelerationRate(0.04f);
  view.Add<FlickValue>(
      FlickTuning{.power = 16, .scrollStopRange = 1, .isFlickInertiaEnabled = true, .velocityRange = 380});

  // The window is 120 wider than the list on either side, so the mask does not cut what stands out
  // sideways, such as the gold rim of a row.
  Node& window = Kit::Group(view, "Window", Fill(Insets::Sides(-120, 0)));
  window.Add<RectMask>();
  // 15 / 2 gives 7 in whole numbers. Raising the origin by seven row heights leaves seven rows
  // above the middle one and seven below.
  constexpr int RowsAboveCenter = RowCount / 2;
  Node& content =
      Kit::Group(window, "Origin", At({0, RowsAboveCenter * FilterItemPanelBase::Size.y}, {})).AddChild("Rows");
  content.Add<SelectItemInfiniteScroll>(std::move(row), RowCount, 8, 7);
  _controller = content.Add<SelectItemScrollController>(_rect);

  // The rows slip away under this rail.
  Kit::Chip(view, TopBand(14, -6, 2), Palette::Amber);

  GetNode().Add<WheelArea>().OnTurn().Subscribe(*this, [this](int notches) { OnWheel(notches); });
  // A child of the list but not of the masked window, and added after it: the pop-up is not cut
  // off at the window's edge and lies over the rows.
  _centerSlot = Kit::Group(view, "Center", At({}, {}));
  _category = CategoryHeader::Build(Kit::Group(*this, "Tabs", TopBand(CategoryHeader::Height)));
}

}  // namespace KELMO_APP::Scene
