/*
 * Builds the row's nodes and colours them by state. The plate behind the row is itself a button;
 * over it lie the title tag and a field whose window holds both panels between the arrows.
 * `ShowActiveLook` reads the images that `Dress` stores, so it runs only after they are built.
 */
#include "common/selector/select_slider.h"
#include "framework/style/kit.h"

namespace KELMO_APP::UI {
namespace {

constexpr float ArrowWidth = 64;
constexpr float IconWidth = 48;

}  // namespace

void SelectSlider::Dress(std::string title, float titleWidth) {
  Node& row = GetNode();
  _item = Kit::Chip(row, Fill());
  _item->GetNode().SetName(title);
  _rowButton = _item->GetNode().Add<Button>();
  // The tag hangs on the left edge, so its width comes from the negative right inset: for 170 it
  // runs from 8 to 178, and the field starts at 180.
  _titleTag = Kit::Plate(row, Fill({0, 0}, {0, 1}, {8, 8, -8 - titleWidth, 8}));
  Kit::Label(*_titleTag, title, Fill(Insets::Sides(8, 2)), Type::Strong(26, Palette::Cream));

  Node& field = Kit::Group(row, "Field", Fill({.left = titleWidth + 10, .right = 2}));
  Node& window = Kit::Group(field, "Window", Fill(Insets::Sides(ArrowWidth, 4)));
  // Hides the incoming panel while it is beside the window, and the outgoing one as it leaves.
  window.Add<RectMask>();
  for (LabelPanel& panel : _panels) {
    panel.node = Kit::Group(window, "Option");
    panel.icon = Kit::Group(*panel.node, "Icon", At(Anchor::Left, {}, {IconWidth, IconWidth})).Add<Image>();
    panel.label = Kit::Label(*panel.node, "", Fill(), Type::Strong(30));
  }

  const auto addArrow = [&](const char* side, const char* icon, Vec2 anchor, Action slide) -> Image& {
    Button& arrow = Kit::PlainButton(field, fmt::format("{}.{}", title, side), At(anchor, {}, {ArrowWidth, Height}));
    return Kit::Icon(arrow.AddListener(std::move(slide)), icon, At({}, {44, 44}));
  };
  _buttons = {addArrow("Left", "left", Anchor::Left, [this] { OnClickSlideLeft(); }),
              addArrow("Right", "right", Anchor::Right, [this] { OnClickSlideRight(); })};
  ShowActiveLook();
}

void SelectSlider::ShowActiveLook() {
  _item->SetColor(ItemColors[_isActive]);
  _titleTag->SetColor(_isActive ? Palette::Crimson : Palette::Indigo);
  for (const auto& arrow : _buttons) arrow->SetColor(_isActive ? Palette::Amber : Palette::Cream);
}

void SelectSlider::ShowIcon(const LabelPanel& panel, const Sprite& sprite) {
  // An empty sprite hides the icon, and the label then takes back its 48 units.
  panel.icon->SetSprite(sprite).SetPreserveAspect(true).GetNode().SetActive(static_cast<bool>(sprite));
  panel.label->GetNode().Stretch({.left = sprite ? IconWidth : 0});
}

}  // namespace KELMO_APP::UI
