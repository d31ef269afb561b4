/*
 * Builds the play settings screen: two windows of selector rows side by side, with a caption below
 * them. The scene's `Build` creates the background, header and back button and hands a fixed area
 * to `SettingPanel::Build`. The rows have only titles at this point; their pages come from
 * `SettingPanel::Initialize`.
 */
#include "common/header/scene_header_parts.h"
#include "hub/play_settings/melody_play_setting_scene_material.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {
namespace {

// Two of these fill the 1096 wide settings area but for a gap of 24. In height, 396 and the
// caption's 64 leave 16 of its 476.
constexpr Vec2 WindowSize{536, 396};

/// A titled window, and the column in it that takes the rows.
Node& RowsWindow(Node& parent, std::string title, Vec2 anchor) {
  return Kit::Column(Kit::Window(parent, std::move(title), At(anchor, {}, WindowSize)), Fill({22, 46, 22, 22}), 12,
                     Anchor::Center);
}

// The play options need the `OptionSelectSlider` kind, which also takes icons; the drum's rows use
// the default.
template <class T = SelectSlider>
T& AddRow(Node& column, std::string title) {
  return SelectSlider::Build<T>(Kit::Group(column, "Row", TopBand(SelectSlider::Height)), std::move(title), 140);
}

}  // namespace

SettingPanel& SettingPanel::Build(Node& node) {
  using enum MelodyPlaySettingDefine::OptionType;
  auto& panel = node.Add<SettingPanel>();
  // Sits on the panel, above both windows, so that one group spans all seven rows.
  node.Add<SelectSliderGroup>();

  Node& options = RowsWindow(node, "演奏オプション", Anchor::TopLeft);
  // The braces evaluate from left to right, so the rows appear in this order however the map sorts
  // its keys.
  panel._optionSliders = {{Speed, AddRow<OptionSelectSlider>(options, "はやさ")},
                          {Special, AddRow<OptionSelectSlider>(options, "とくしゅ")},
                          {Contrary, AddRow<OptionSelectSlider>(options, "いれかえ")},
                          {Random, AddRow<OptionSelectSlider>(options, "ランダム")}};

  Node& drum = RowsWindow(node, "ケルモ", Anchor::TopRight);
  panel._soundSlider = AddRow(drum, "音色");
  panel._sizeSlider = AddRow(drum, "大きさ");
  panel._transparentSlider = AddRow(drum, "半透明");

  Image& caption = Kit::Chip(node, BottomBand(64, 0, 120), Palette::Indigo);
  panel._info = Kit::Label(caption, "やじるしを押して、あそびかたをえらんでね", Fill(Insets::Sides(20, 6)),
                           Type::Body(28, Palette::Cream));
  return panel;
}

MelodyPlaySettingV6SceneMaterial& MelodyPlaySettingV6SceneMaterial::Build(Node& node) {
  auto& scene = node.Add<MelodyPlaySettingV6SceneMaterial>();
  scene._background = BackgroundHandler::Build(node, BackgroundPossession::Type::Option);

  Node& canvas = Kit::SceneCanvas(node, "UI");
  SceneHeaderParts::Build(canvas, "演奏設定");
  Kit::BackButton(canvas).AddListener([&scene] { scene.OnClickClose(); });
  scene._settingPanel = SettingPanel::Build(Kit::Group(canvas, "Settings", At({0, -56}, {1096, 476})));
  return scene;
}

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6
