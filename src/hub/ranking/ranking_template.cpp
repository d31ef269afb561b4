#include "common/difficulty/difficulty_art.h"
#include "common/header/scene_header_parts.h"
#include "framework/input/back_key.h"
#include "hub/ranking/ranking_scene_material.h"

namespace KELMO_APP::Scene::Ranking {
namespace {

constexpr float RowHeight = 76;
// Leaves room for the medal, which ends at 12 + 56 = 68, and for the rank text, which ends at 6 +
// 68 = 74.
constexpr float NamePlateLeft = 76;
constexpr float NamePlateWidth = 410;
constexpr float SelectorsWidth = 372;

/// The name's outline, for ordinary rows and then for gold, silver and bronze.
constexpr std::array NameOutlines{Palette::Night, Color::Hex(0x5C3A00), Color::Hex(0x39415A), Color::Hex(0x5E2C12)};

Sprite Art(std::string_view name) { return Sprite::Load(fmt::format("Ranking/marks/{}", name)); }

}  // namespace

void UserNameHandler::SetUserName(int rank, const std::string& userName, bool isMyRank) {
  // Index 0 holds the ordinary outline, so ranks 1 to 3 index the array directly and any other
  // rank, Unranked included, falls back to 0.
  const bool isTop = rank >= 1 && rank < std::ssize(NameOutlines);
  // The whole style is made anew on each call, because a reused row may have shown a podium name
  // before.
  TextStyle style = Type::Left(Type::Outlined(isTop ? 59 : 53, isMyRank ? Color::Rgb(255, 235, 4) : Color::White()));
  style.letterSpacing = isTop ? 5 : 6;
  style.outlineColor = NameOutlines[isTop ? rank : 0];
  GetNode().Get<Text>()->SetStyle(style).SetText(userName);
}

PlayerItem& PlayerItem::Build(Node& node, Color color) {
  auto& item = node.Add<PlayerItem>();
  item._canvasGroup = node.Add<CanvasGroup>();
  // SetItem indexes these with rank - 1, so gold must come first.
  item._topImages = {Art("gold"), Art("silver"), Art("bronze")};
  // In the order of Movement, whose value SetPrevRank uses as the index.
  item._prevImages = {Art("better"), Art("same"), Art("worse")};

  Kit::Plate(node, Fill(), color);
  // Medal and rank text lie over each other, and SetItem shows one of them at a time.
  item._topRank = Kit::Picture(node, "Ranking/marks/gold", At(Anchor::Left, {12, 0}, {56, 56}));
  item._rank = Kit::Label(node, "", At(Anchor::Left, {6, 0}, {68, 50}), Type::Strong(30));
  // The plate holds the longest name a player can choose at the podium's size; the score and the note share the
  // column beside it, one above the other, to leave it that room.
  Image& namePlate =
      Kit::Plate(node, At(Anchor::Left, {NamePlateLeft, 0}, {NamePlateWidth, RowHeight - 14}), Palette::Indigo);
  // The handler sits on the label's own node, where SetUserName looks up the Text.
  item._name = Kit::Label(namePlate, "", Fill(Insets::Sides(12, 0))).GetNode().Add<UserNameHandler>();
  // 76 + 410 + 8 = 494. In a row 76 high the score gets 76 - 2 - 34 = 40 and the note below it 76
  // - 44 - 2 = 30.
  const float scoreColumn = NamePlateLeft + NamePlateWidth + 8;
  item._score = Kit::Label(node, "", Fill({scoreColumn, 2, 10, 34}), Type::Right(Type::Strong(32)));
  // Shared by the time and the movement. The two do not collide, since only the own row calls
  // SetPrevRank and its time is empty.
  const Box note = Fill({scoreColumn, 44, 10, 2});
  item._time = Kit::Label(node, "", note, Type::Right(Type::Body(20, Palette::Wood)));
  item._prev = Kit::Group(node, "PrevMonth", note);
  item._prevIcon = Kit::Picture(*item._prev, "Ranking/marks/same", At(Anchor::Left, {30, 0}, {28, 28}));
  item._prevText = Kit::Label(*item._prev, "", Fill({.left = 60}), Type::Left(Type::Strong(22)));
  return item;
}

RankingPanel& RankingPanel::Build(Node& node) {
  // Both panels start hidden, and ShowRankingAsync activates the one it slides in, so no unfilled
  // panel is seen before the first ranking.
  auto& panel = node.SetActive(false).Add<RankingPanel>();
  const LayoutOptions rows{.axis = Axis::Vertical, .spacing = 6, .padding = {0, 4, 0, 4}, .align = Anchor::Top};
  // The 98 kept free at the bottom hold the own row, from 6 to 82, and the dividing line, from 90
  // to 94.
  panel._scroll = Kit::Scroll(node, Fill({.bottom = RowHeight + 22}), rows);
  panel._playerItemBase = [](Node& row) -> PlayerItem& {
    return PlayerItem::Build(TopBand(RowHeight, 0, 12).ApplyTo(row), Palette::Sand);
  };
  panel._emptyNote =
      Kit::Label(*panel._scroll, "この月の記録はありません", Fill(), Type::Body(30, Palette::Wood)).GetNode();

  Kit::Flat(node, BottomBand(4, RowHeight + 14, 12), Palette::Ink);
  panel._myRank = PlayerItem::Build(Kit::Group(node, "MyRank", BottomBand(RowHeight, 6, 12)), Palette::Amber);
  return panel;
}

RankingPanelHandler& RankingPanelHandler::Build(Node& node) {
  auto& handler = node.Add<RankingPanelHandler>();
  // Clips the panels while they slide, as they then reach a full width or height beyond this area.
  node.Add<RectMask>();
  for (auto& panel : handler._rankingPanels) panel = RankingPanel::Build(Kit::Group(node, "Ranking"));
  return handler;
}

DifficultyFade& DifficultyFade::Build(Node& scene) {
  Node& canvas = Kit::Overlay(scene, "Background", Layer::Background);
  auto& fade = canvas.Add<DifficultyFade>();
  // Starts in the colour of _difficulty, because FadeAsync does nothing when the first course
  // equals that value.
  fade._image = Kit::Flat(canvas, Fill(), BackgroundOf(fade._difficulty));
  Kit::Pattern(canvas, "waves", Fill(), Palette::Cream.WithAlpha(0.13f));
  return fade;
}

Color DifficultyFade::BackgroundOf(MelodyDifficulty difficulty) {
  return Lerp(Palette::Night, DifficultyArt::Accent(difficulty), 0.42f);
}

void RankingSceneMaterial::BuildSelectors(Node& parent) {
  RankingHeader& header = parent.Add<RankingHeader>();
  _rankingHeader = header;
  Node& column = Kit::Column(parent, Fill(), 14, Anchor::Center);
  const auto addArrow = [](Kit::Parent panel, const char* name, const char* icon, Box box, Action action) -> Button& {
    return Kit::IconButton(panel, name, icon, box).AddListener(std::move(action));
  };

  Image& song = Kit::Panel(column, TopBand(228));
  addArrow(song, "PrevMelody", "up", TopBand(64, 14, 90), [this] { OnClickMelody(-1); });
  header._title = Kit::Label(song, "", Fill(Insets::Sides(20, 82)), Type::Strong(36));
  addArrow(song, "NextMelody", "down", BottomBand(64, 14, 90), [this] { OnClickMelody(1); });

  Image& course = Kit::Panel(column, TopBand(128));
  header._icon = Kit::Group(course, "Symbol", At(Anchor::Top, {0, -12}, {66, 66})).Add<Image>();
  header._difficulty = Kit::Label(course, "", BottomBand(38, 12, 100), Type::Strong(28));
  const auto addCourseArrow = [&](const char* name, const char* icon, Vec2 side, int step) -> Image& {
    // The offset points inward on either side: step -1 gives 14 from the left edge, step 1 gives
    // -14 from the right.
    Button& button = Kit::Dress(Kit::Group(course, name, At(side, {-14.f * step, 0}, {80, 98})));
    // Captures step by value, since the listener outlives this function, while the outer lambda
    // may use references because it runs only during the build.
    Node& face = Kit::FaceOf(button.AddListener([this, step] { OnClickDifficulty(step); }));
    Kit::Icon(face, icon, At(Anchor::Bottom, {0, 2}, {32, 32}));
    // Returns the symbol and not the button, as SetUI exchanges just that picture.
    return Kit::Group(face, "Symbol", At(Anchor::Top, {0, -4}, {44, 44})).Add<Image>();
  };
  _prevDifficultyIcon = addCourseArrow("PrevDifficulty", "left", Anchor::Left, -1);
  _nextDifficultyIcon = addCourseArrow("NextDifficulty", "right", Anchor::Right, 1);

  Image& month = Kit::Panel(column, TopBand(124));
  addArrow(month, "PrevDate", "left", At(Anchor::Left, {14, 0}, {80, 72}), [this] { OnClickDate(-1); });
  addArrow(month, "NextDate", "right", At(Anchor::Right, {-14, 0}, {80, 72}), [this] { OnClickDate(1); });
  Node& caption = Kit::Column(month, Fill(), 0, Anchor::Center);
  header._date = Kit::Label(caption, "", At({}, {176, 38}), Type::Strong(30));
  Button& current = Kit::TextButton(caption, "今月へ", At({}, {150, 64}), Palette::Teal, 24);
  // Hidden at first because _date starts at 0; SetUI shows it for any other month.
  _lastMonth = current.AddListener([this] { OnClickLastMonth(); }).GetNode().SetActive(false);
}

RankingSceneMaterial& RankingSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<RankingSceneMaterial>();
  scene._difficultyFade = DifficultyFade::Build(node);

  Node& canvas = Kit::SceneCanvas(node, "UI");
  SceneHeaderParts::Build(canvas, "月間ランキング");
  Button& back = Kit::BackButton(canvas).AddListener([&scene] { scene.OnClickClose(); });
  // Takes a function and not a value, so that the lock follows _isAnimation as it changes.
  back.GetNode().Get<BackKeySubscriber>()->SetBackKeyLock([&scene] { return scene._isAnimation; });

  // Both side anchors lie at the centre and the insets of -552 reach outward, giving a width of
  // 1104. The selectors take 372 of it and the board starts at 386, which leaves it 718.
  Node& body = Kit::Group(canvas, "Body", Fill({0.5f, 0}, {0.5f, 1}, {-552, Kit::HeaderHeight + 22, -552, 22}));
  scene.BuildSelectors(Kit::Group(body, "Selectors", Fill({0, 0}, {0, 1}, {.right = -SelectorsWidth})));
  Image& board = Kit::Panel(body, Fill({.left = SelectorsWidth + 14}));
  scene._rankingPanelHandler = RankingPanelHandler::Build(Kit::Group(board, "Rankings", Fill(Insets::Sides(8, 12))));
  return scene;
}

}  // namespace KELMO_APP::Scene::Ranking
