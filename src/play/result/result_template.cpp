/*
 * Builds the node trees of the result scene and hands each part the pieces it later works with.
 * The scene's Build creates the sound player first, because the result window and the stamp step
 * both take it, then lays out character, background, header, tally and close button, and puts the
 * stamp step on a second canvas. Texts start out blank or at zero; ShowSong, SetWording and the
 * tally fill them in later.
 */
#include "framework/input/back_key.h"
#include "play/result/melody_play_result_scene_material.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

constexpr Vec2 RowSize{330, 56};
// The two columns line up with the 674-wide board above them: a row centred at 172 and 330 wide
// runs from 7 to 337, its twin from -337 to -7.
constexpr float ColumnX = 172;

/// A captioned figure on a plate.
Text& AddRow(Node& panel, Vec2 position, std::string caption, Color color, std::string zero = "0") {
  Image& row = Kit::Plate(panel, At(position, RowSize));
  // The sign of x tells the column: the left one has short captions and gets a tag 124 wide, the
  // right one gets 184 for captions such as 最大コンボ.
  Image& tag = Kit::Chip(row, At(Anchor::Left, {}, {position.x < 0 ? 124.f : 184.f, RowSize.y}), color);
  Kit::Label(tag, std::move(caption), Fill(Insets::Sides(12, 4)), Type::Strong(29));
  return Kit::Label(row, std::move(zero), At(Anchor::Right, {-18, 0}, {120, 52}), Type::Right(Type::Strong(40)));
}

}  // namespace

ResultWindow& ResultWindow::Build(Node& node, ResultSoundPlayer& soundPlayer) {
  using Result = ResultScoreParameter;
  auto& window = node.Add<ResultWindow>();
  Node& panel = Kit::Panel(node, Fill()).GetNode();

  Node& board = Kit::Chip(panel, At({0, 60}, {674, 116}), Palette::Indigo).GetNode();
  Kit::Pattern(board, "waves", Fill(Insets::All(7)), Palette::Dusk.WithAlpha(0.3f));
  Kit::Label(board, "スコア", At({-150, -22}, {120, 44}), Type::Left(Type::Strong(30, Palette::Cream)));
  window._score = Kit::Label(board, "0", At({96, 0}, {350, 100}), Type::Right(Type::Outlined(76, Palette::Gold)));
  Kit::Label(board, "点", At({298, -20}, {40, 44}), Type::Outlined(32));

  // The order here is the order in which AppendTally counts the figures up. Each entry pairs a
  // text with the result field it shows, so a new row needs no change in the tally.
  window._figures = {{AddRow(panel, {-ColumnX, -40}, "良", Palette::Amber), &Result::Perfect},
                     {AddRow(panel, {-ColumnX, -104}, "可", Color::White()), &Result::Good},
                     {AddRow(panel, {-ColumnX, -168}, "不可", Palette::Quiet), &Result::Miss},
                     {AddRow(panel, {ColumnX, -40}, "最大コンボ", Palette::Blossom), &Result::MaxCombo},
                     {AddRow(panel, {ColumnX, -104}, "たたけた率", Palette::Teal, "0%"), &Result::HitPercent, "%"}};

  // The option icons take the free third place of the right column. Four of 56 with gaps of 10
  // need 254 of the row's 330.
  Node& options = Kit::Row(panel, At({ColumnX, -168}, RowSize), 10, Anchor::Right);
  for (Ref<Image>& icon : window._optionIcons) icon = Kit::Group(options, "Option", At({}, {56, 56})).Add<Image>();

  window.BuildParts(soundPlayer, {.gauge = At({0, 162}, {674, ResultGauge::Height}),
                                  .hiScore = At({-126, 100}, HiScoreSize * 0.82f),
                                  .fullCombo = At({-136, -266}, FullComboSize),
                                  .skipHint = At({232, -268}, {260, 60})});
  return window;
}

AdStampWindow& AdStampWindow::Build(Node& node) {
  auto& window = node.Add<AdStampWindow>();
  // Title and message stay blank here, because Show words them through SetWording each time before
  // it opens the window.
  window.BuildWindow("", "", "いまはいい");
  return window;
}

void AdStampWindow::SetWording(bool isClear) {
  _title->SetText(isClear ? "スタンプチャンス" : "おうえんスタンプ");
  _message->SetText(isClear ? "クリアおめでとう！\n動画を見ると もうひとつ\nスタンプがもらえるよ"
                            : "つぎはきっとできる！\n動画を見ると おうえんの\nスタンプがもらえるよ");
}

ResultStampStep& ResultStampStep::Build(Node& canvas, ResultSoundPlayer& soundPlayer) {
  auto& step = canvas.Add<ResultStampStep>();
  step._soundPlayer = soundPlayer;
  step._adStampWindow = AdStampWindow::Build(canvas.AddChild("AdStamp"));
  step._stampCardWindow = StampCardWindow::Create(canvas);
  step._loadPanel = WaitingPanel::Build(canvas.AddChild("Loading"));
  return step;
}

MelodyPlayResultSceneMaterial& MelodyPlayResultSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<MelodyPlayResultSceneMaterial>();
  scene._soundPlayer = node.Add<ResultSoundPlayer>();
  Node& canvas = Kit::SceneCanvas(node, "UI");

  scene._character =
      PerformanceCharacterHandler::Build(Kit::Group(canvas, "Character", At({-372, -108}, {})).SetScale(1.06f));
  scene._background =
      ResultBackground::Build(node, Kit::Group(canvas, "Mark", At({-372, 148}, ResultBackground::MarkSize)));

  Node& header = Kit::Chip(canvas, At({0, 268}, {1096, 76}), Palette::Crimson).GetNode();
  Kit::Pattern(header, "hemp", Fill(Insets::All(6)), Palette::Coral.WithAlpha(0.45f));
  // The course shows by its icon alone.
  scene._coursePlate = Kit::Chip(header, At(Anchor::Left, {}, {108, 76}));
  scene._courseIcon = Kit::Group(*scene._coursePlate, "Course", At(Anchor::Left, {14, 2}, {80, 80})).Add<Image>();
  scene._title = Kit::Label(header, "", Fill({138, 8, 30, 8}), Type::Outlined(42));

  scene._window = ResultWindow::Build(Kit::Group(canvas, "Tally", At({186, -2}, {724, 440})), *scene._soundPlayer);

  Button& close = Kit::MenuButton(canvas, "つぎへ", "right", At({422, -270}, {252, 80}));
  // The button stays hidden until its node is activated; a click starts OnClickClose as a task of
  // the scene.
  close.AddListener([&scene] { scene.Start(scene.OnClickClose()); }).GetNode().SetActive(false);
  // The back key clicks whatever the button's state.
  close.GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.action =
                                                                        [&close] {
                                                                          // Without this test the key could start OnClickClose
                                                                          // while the button itself is refusing taps.
                                                                          if (close.IsInteractable()) close.Click();
                                                                        },
                                                                    .isOnceClick = false});
  scene._closeButton = close;

  scene._stampStep =
      ResultStampStep::Build(Kit::SceneCanvas(node, "Stamps", AttributeFlag::UI, 2), *scene._soundPlayer);
  return scene;
}

void MelodyPlayResultSceneMaterial::ShowSong(const std::string& title) {
  _title->SetText(title);
  // The icon takes the size of its own picture here, in place of the 80 by 80 given in Build.
  _courseIcon->SetSprite(DifficultyArt::Symbol(Difficulty())).SetNativeSize();
  _coursePlate->SetColor(DifficultyArt::Tint(Difficulty()));
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
