/*
 * Builds the node trees of the settings screen, its list of question-and-answer pages, the number
 * window and the take-over code dialog. Control runs down from the scene's `Build`, which makes
 * the background and then the `GameOptionBox`, whose own `Build` adds the header, the settings
 * list, the column of doors and the two windows. Each builder stores references to its widgets in
 * the members that the runtime methods use, so building has to come before `Initialize` or `Open`.
 * Number and code texts start out empty, and many buttons get their listeners later. Sizes are
 * fixed numbers that depend on each other, so a changed width usually needs a matching change
 * elsewhere.
 */
#include "common/header/scene_header_parts.h"
#include "framework/dialog/dialog_handler.h"
#include "hub/options/game_option_scene_material.h"

namespace KELMO_APP::Scene::GameOptionV6 {
namespace {

// Shared by the plates in `TitledRow` and by the selectors, which get it as their title width, so
// that the titles of both kinds of row line up.
constexpr float TitleWidth = 270;
// The body is 1088 wide, 544 to each side of the centre. The settings take 680 and the gap 24,
// which leaves 384 for the doors.
constexpr float SettingsWidth = 680;
constexpr Box SettingRow = TopBand(SelectSlider::Height, 0, 16);

/// A row that looks like a selector's, with room at its right.
Node& TitledRow(Node& list, const char* title) {
  Node& row = Kit::Chip(list, SettingRow, SelectSlider::ItemColors[0]).GetNode();
  // A negative right inset on a left-anchored box sets its width: the plate runs from 8 to 278,
  // that is 270 wide. The returned group starts at 280, just clear of it.
  Image& tag = Kit::Plate(row, Fill({0, 0}, {0, 1}, {8, 8, -8 - TitleWidth, 8}), Palette::Indigo);
  Kit::Label(tag, title, Fill(Insets::Sides(8, 2)), Type::Strong(26, Palette::Cream));
  return Kit::Group(row, title, Fill({.left = TitleWidth + 10, .right = 2}));
}

/// The tabs are named "<title>.On" and "<title>.Off".
ParameterToggle AddToggleRow(Node& list, const char* title) {
  // `ParameterToggle::SetOn` only turns a tab on and never turns the other off, so the pair
  // depends on this group to stay exclusive.
  Node& field = TitledRow(list, title);
  field.Add<ToggleGroup>();
  const auto addTab = [&](const char* label, const char* name, float x) -> Toggle& {
    Toggle& tab = Kit::Tab(field, label, At({x, 0}, {152, 64}));
    tab.GetNode().SetName(fmt::format("{}.{}", title, name));
    return tab;
  };
  // Braces evaluate their entries from left to right, so the "on" tab is created first and lands
  // in `_leftToggle`. With a width of 152 the tabs cover -158 to -6 and 6 to 158, leaving a gap of
  // 12.
  return {addTab("オン", "On", -82), addTab("オフ", "Off", 82)};
}

// Takes up 118 units from `top`: the caption, then at 42 a chip 76 high. In the take-over dialog
// the first field starts at 8 and ends at 126, so the second, at 138, clears it by 12. The
// returned text is empty until its owner fills it.
Text& AddNumberField(Kit::Parent parent, const char* caption, float top) {
  Kit::Label(parent, caption, TopBand(38, top), Type::Strong(28, Palette::Crimson));
  TextStyle digits = Type::Body(48);
  digits.letterSpacing = 6;
  return Kit::Label(Kit::Chip(parent, At(Anchor::Top, {0, -top - 42}, {560, 76})), "", Fill(Insets::Sides(16, 6)),
                    digits);
}

}  // namespace

FAQ::FAQWindow& FAQ::FAQWindow::Build(Node& node) {
  auto& window = node.Add<FAQWindow>();
  window.BuildFrame({24, 50, 24, 24}, 0.4f);
  window._title->SetText("よくある質問");
  return window;
}

// The window starts inactive and its frame at scale 0, the state from which `Open` grows it and to
// which `OnClickClose` returns it.
KelmoBan::KelmoBanWindow& KelmoBan::KelmoBanWindow::Build(Node& node) {
  auto& window = node.Stretch().SetActive(false).Add<KelmoBanWindow>();
  Kit::Blackout(node);
  Node& frame = Kit::Window(node, "ケルモ番", At({}, {720, 340})).SetScale(0);
  window._window = frame;
  window._number = AddNumberField(frame, "あなたのケルモ番", 60);

  Node& row = Kit::Row(frame, BottomBand(Kit::DialogButtonSize.y, 34), 28);
  Kit::MenuButton(row, "コピー", "copy", At({}, Kit::DialogButtonSize)).AddListener([&window] {
    window.OnClickCopy();
  });
  Button& close = Kit::TextButton(row, DialogHandler::LabelClose, At({}, Kit::DialogButtonSize), Palette::Quiet);
  close.AddListener([&window] { window.OnClickClose(); });
  // Closing only hides the window and it can be opened again, so the back key must not be used up
  // by one press. It goes through the close button and thus through the same animation check.
  node.Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close, .isOnceClick = false});
  return window;
}

// Lays out the dialog only. The texts and the button actions come from `Initialize`, which gets
// them with the parameter.
TakeOver::TakeOverIssueDialog& TakeOver::TakeOverIssueDialog::Build(Node& node) {
  auto& dialog = node.Add<TakeOverIssueDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  Kit::FitDialog(node, {820, 330});
  Kit::Ribbon(node, "データ引き継ぎ");
  dialog._number = AddNumberField(parts.body, "ケルモ番", 8);
  dialog._passCode = AddNumberField(parts.body, "引き継ぎコード", 138);
  Kit::Label(parts.body, "新しい端末のタイトル画面で、この２つを入力してください。", BottomBand(40, 10),
             Type::Body(24));

  const Box button = At({}, Kit::DialogButtonSize);
  dialog._reissueButton = Kit::MenuButton(parts.buttons, "再発行", "refresh", button, Palette::Teal);
  dialog._copyButton = Kit::MenuButton(parts.buttons, "コピー", "copy", button);
  dialog._closeButton = Kit::TextButton(parts.buttons, DialogHandler::LabelClose, button, Palette::Quiet);
  // Clicking the button, rather than closing directly, gives the back key whatever listeners
  // `Initialize` attaches later, the sound included.
  dialog.SetBackKeyAction([&dialog] { dialog._closeButton->Click(); });
  return dialog;
}

void GameOptionBox::BuildSettings(Node& panel) {
  const LayoutOptions rows{.axis = Axis::Vertical, .spacing = 10, .padding = {0, 6, 0, 6}, .align = Anchor::Top};
  Node& list = *Kit::Scroll(panel, Fill(Insets::Sides(6, 14)), rows).Content();
  // This is the scrolled content, not the frame around it, so its position is the scroll position.
  _scroll = list;
  list.Add<SelectSliderGroup>();

  // This order is the order on screen. The map sorts by enum value instead, which would put
  // `MelodyPerformance` first. Only the first entry names `std::pair`, because the element type is
  // deduced from it.
  for (const auto& [type, title] : {std::pair{SelectType::BgmVolume, "BGM音量"},
                                    {SelectType::SEVolume, "効果音音量"},
                                    {SelectType::MelodyPerformance, "演出レベル"}}) {
    _parameterSelects[type] = SelectSlider::Build(Kit::Group(list, "Row", SettingRow), title, TitleWidth);
  }

  Node& timing = TitledRow(list, "音符の位置");
  // The number covers -158 to -58 and the button -50 to 158, the same span as the two tabs of a
  // toggle row.
  _timing = Kit::Label(timing, "", At({-108, 0}, {100, 56}), Type::Strong(32));
  _parameterButtons[ButtonType::TimingSetting] =
      Kit::TextButton(timing, "タイミング調整", At({54, 0}, {208, 64}), Palette::Teal, 24);

  for (const auto& [type, title] : {std::pair{ToggleType::MenuTapEffect, "タップ演出 (メニュー)"},
                                    {ToggleType::MelodyPlayTapEffect, "タップ演出 (演奏中)"},
                                    {ToggleType::FilterSave, "しぼりこみの保存"},
                                    {ToggleType::Notification, "プッシュ通知"},
                                    {ToggleType::SonicSync, "低遅延の発音"}}) {
    _parameterToggles[type] = AddToggleRow(list, title);
  }
}

// Adds eight buttons, top to bottom in table order. Together with the timing button from
// `BuildSettings` the map then has an entry for each `ButtonType`. A type listed twice would leave
// two buttons on screen but only the later one in the map.
void GameOptionBox::BuildButtons(Node& panel) {
  const struct {
    ButtonType type;
    const char* label;
    const char* icon;
    Color color;
  } doors[] = {
      {ButtonType::Description, "ゲームの説明", "book", Palette::Amber},
      {ButtonType::FAQ, "よくある質問", "help", Palette::Amber},
      {ButtonType::NameChange, "なまえ変更", "person", Palette::Amber},
      {ButtonType::KelmoBan, "ケルモ番", "drum", Palette::Amber},
      {ButtonType::Takeover, "引き継ぎコード発行", "copy", Palette::Amber},
      {ButtonType::DataHandling, "データ管理", "trash", Palette::Amber},
      {ButtonType::DeleteUser, "アカウント削除", "close", Palette::Coral},
      {ButtonType::MoveTitle, "タイトルへ", "flag", Palette::Quiet},
  };
  Node& column = Kit::Column(panel, Fill(), 8, Anchor::Center);
  for (const auto& [type, label, icon, color] : doors) {
    _parameterButtons[type] = Kit::MenuButton(column, label, icon, TopBand(66), color);
  }
}

GameOptionBox& GameOptionBox::Build(Node& canvas) {
  auto& box = canvas.Add<GameOptionBox>();
  // Has no node of its own, since all that it shows goes through dialogs.
  box._takeOverIssue = canvas.Add<TakeOver::TakeOverIssue>();
  SceneHeaderParts::Build(canvas, "ゲーム設定");
  Kit::BackButton(canvas).AddListener([&box] { box.OnClickClose(); });

  Node& body = Kit::Group(canvas, "Body", Fill({0.5f, 0}, {0.5f, 1}, {-544, Kit::HeaderHeight + 20, -544, 20}));
  box.BuildSettings(Kit::Panel(body, Fill({0, 0}, {0, 1}, {.right = -SettingsWidth})).GetNode());
  box.BuildButtons(Kit::Group(body, "Doors", Fill({.left = SettingsWidth + 24})));
  box._kelmoBanWindow = KelmoBan::KelmoBanWindow::Build(canvas.AddChild("KelmoBan"));
  box._fAQWindow = FAQ::FAQWindow::Build(canvas.AddChild("FAQ"));
  return box;
}

GameOptionV6SceneMaterial& GameOptionV6SceneMaterial::Build(Node& node) {
  auto& scene = node.Add<GameOptionV6SceneMaterial>();
  scene._background = BackgroundHandler::Build(node, BackgroundPossession::Type::Option);
  scene._box = GameOptionBox::Build(Kit::SceneCanvas(node, "UI"));
  return scene;
}

}  // namespace KELMO_APP::Scene::GameOptionV6
