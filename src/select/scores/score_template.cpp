/*
 * Lays out the two score panels that ScoreHandler switches between, leaving the texts and sprites
 * that depend on a record for SetScore to fill. In both, a label's position in _scoreLabels is its
 * meaning: the difficulty in one, the ScoreItem in the other. The order in which labels are added
 * must therefore stay in step with those enums.
 */
#include "common/options/melody_play_setting_utility.h"
#include "framework/style/kit.h"
#include "select/scores/score_handler.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

/// The items after the score, in the order of `ScoreItem`, two to a line.
constexpr std::array ItemNames{"良", "可", "不可", "コンボ", "連打", "プレイ"};

Text& AddCourseRow(Node& column, MelodyDifficulty difficulty) {
  Image& row = Kit::Plate(column, TopBand(31), DifficultyArt::Tint(difficulty));
  Kit::Group(row, "Symbol", At(Anchor::Left, {8, 0}, {32, 32})).Add<Image>(DifficultyArt::Symbol(difficulty));
  DifficultyArt::ShowName(Kit::Label(row, "", Fill({.left = 44}), Type::Left(Type::Body(20))), difficulty);
  return Kit::Label(row, "", Fill({148, 0, 12, 0}), Type::Right(Type::Strong(24)));
}

Text& AddItem(Node& panel, int index) {
  // The judgements run down the left column, and the rest down the right.
  const float left = index < 3 ? 0 : 0.45f;
  const float right = index < 3 ? 0.45f : 1;
  const float top = 104 + 31.f * (index % 3);
  // Both vertical anchors are at the top, so the negative bottom inset fixes the height at 28,
  // with 3 left between lines. Index 4 goes to the right column, from 104 + 31 = 135 down to 163.
  const Insets place{index < 3 ? 16.f : 3.f, top, index < 3 ? 3.f : 16.f, -top - 28};
  Image& cell = Kit::Plate(panel, Fill({left, 1}, {right, 1}, place), Palette::Sand.WithAlpha(0.7f));
  const float nameWidth = index < 3 ? 48 : 68;
  Kit::Label(cell, ItemNames.at(index), Fill({.left = 7}), Type::Left(Type::Body(20)));
  return Kit::Label(cell, "", Fill({.left = nameWidth, .right = 7}), Type::Right(Type::Strong(22)));
}

}  // namespace

ScorePanel& ScorePanel::Build(Node& node) {
  auto& panel = node.Add<ScorePanel>();
  Image& paper = Kit::Panel(node, Fill());
  Image& band = Kit::Chip(paper, TopBand(44), Palette::Indigo);
  Kit::Icon(band, "trophy", At(Anchor::Left, {48, 0}, {32, 32}), Palette::Gold);
  Kit::Label(band, "ベストスコア", Fill({56, 2, 16, 4}), Type::Strong(26, Palette::Cream));

  Node& column = Kit::Column(paper, Fill({18, 44, 18, 14}), 2, Anchor::Center);
  for (int i = 0; i < MelodyDifficultyCount; ++i) panel._scoreLabels.at(i) = AddCourseRow(column, MelodyDifficulty(i));
  // The last row belongs to Max, and hiding the label's parent hides its name and symbol too. This
  // needs Max to be the last difficulty.
  panel._maxScore = panel._scoreLabels.back()->GetNode().Parent();
  return panel;
}

DifficultyScorePanel& DifficultyScorePanel::Build(Node& node) {
  auto& panel = node.Add<DifficultyScorePanel>();
  Node& paper = Kit::Panel(node, Fill()).GetNode();
  panel._band = Kit::Chip(paper, TopBand(44));
  panel._symbol = Kit::Group(*panel._band, "Symbol", At(Anchor::Left, {10, 4}, {56, 56})).Add<Image>();
  TextStyle name = Type::Outlined(26);
  name.outlineColor = Color::White();
  panel._difficultyLabel = Kit::Label(*panel._band, "", Fill({70, 2, 30, 4}), name);

  panel._crown = Kit::Group(paper, "Crown", At(Anchor::TopLeft, {18, -48}, {52, 52})).Add<Image>();
  // Goes in first, as SetScore uses the index as the ScoreItem; the six items follow at 1 to 6.
  panel._scoreLabels.emplace_back(Kit::Label(paper, "", At(Anchor::TopRight, {-20, -48}, {200, 52}),
                                             Type::Right(Type::Outlined(42, Palette::Gold))));
  for (int i = 0; i < std::ssize(ItemNames); ++i) panel._scoreLabels.emplace_back(AddItem(paper, i));

  Node& options = Kit::Row(paper, BottomBand(36, -12, 16), 8);
  // SetScore pairs icon i with Groups.at(i), so these names must run in the order of Groups and be
  // no more than its entries.
  for (const char* group : MelodyPlaySettingDefine::OptionIconName) {
    panel._optionIcons.emplace_back(Kit::Group(options, group, At({}, {36, 36})).Add<Image>());
  }
  return panel;
}

ScoreHandler& ScoreHandler::Build(Node& node) {
  auto& handler = node.Add<ScoreHandler>();
  handler._scorePanel = ScorePanel::Build(Kit::Group(node, "AllCourses"));
  handler._difficultyScorePanel = DifficultyScorePanel::Build(Kit::Group(node, "OneCourse"));
  // Comes last because it uses both references. Neither panel shows until a song is given.
  handler.HideScorePanel();
  return handler;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
