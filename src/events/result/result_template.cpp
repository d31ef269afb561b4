/*
 * Builds the node trees of the result scene and its window, and wires the close button to the
 * scene's logic. The scene's `Build` makes the sound player first, since the window's `Build`
 * takes it by reference. Texts and sprites are left empty here; `Dress` and
 * `ResultWindow::Initialize` fill them once the play is known. The row layout is tied to the
 * scrolling in `ResultWindow::AppendTally`, so the two must change together.
 */
#include "common/difficulty/difficulty_art.h"
#include "events/result/event_result_scene_material.h"
#include "framework/input/back_key.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::EventResult {
namespace {

constexpr float RowScale = 0.75f;
constexpr int RowsInView = 4;

}  // namespace

ResultWindow& ResultWindow::Build(Node& node, MelodyPlayResult::ResultSoundPlayer& soundPlayer) {
  auto& window = node.Add<ResultWindow>();
  Kit::Panel(node, Fill());

  // Tall enough for four scaled rows and the gap on top: 100 * 4 * 0.75 + 10 = 310. The mask cuts
  // off rows that lie outside.
  Node& view = Kit::Group(node, "View", BottomBand(PanelMove * RowsInView * RowScale + 10, 14, 14));
  view.Add<RectMask>();
  // The scale sits on the outer group, so the inner panel moves in unscaled units: a `PanelMove`
  // of 100 shifts the rows by 75 in the view.
  Node& rows = Kit::Group(view, "Rows", At(Anchor::Top, {0, -10}, {})).SetScale(RowScale).AddChild("Panel");
  window._panel = rows;
  // Makes a chip for every slot of `_targetTexts`; `Initialize` later hides those without a
  // target. Chips are 86 tall at steps of 100, which leaves gaps of 14.
  for (float y = 0; TargetText & row : window._targetTexts) {
    Image& chip = Kit::Chip(rows, At(Anchor::Top, {0, y - 6}, {850, PanelMove - 14}));
    row = {chip.GetNode(), Kit::Label(chip, "", Fill({28, 6, 560, 6}), Type::Left(Type::Strong(38))),
           Kit::Label(chip, "", Fill({290, 6, 28, 6}), Type::Right(Type::Strong(46, Palette::Crimson)))};
    y -= PanelMove;
  }

  window.BuildParts(soundPlayer, {.gauge = At(Anchor::Top, {0, -34}, {640, MelodyPlayResult::ResultGauge::Height}),
                                  .hiScore = At(Anchor::TopLeft, {40, 18}, HiScoreSize * 0.9f),
                                  .fullCombo = At(Anchor::BottomLeft, {0, -80}, FullComboSize * 0.82f),
                                  .skipHint = At(Anchor::BottomLeft, {50, -76}, {260, 60})});
  return window;
}

// The rows start low, so that those which move up as the count goes on end in the middle of the view.
void ResultWindow::Arrange() {
  const int rows = static_cast<int>(_targets.size());
  // Where the panel comes to rest. Three rows leave one row's height spare, so they end at -50
  // with half of it above; five rows end at 100, with the last four in view.
  const float end = (rows - RowsInView) * PanelMove / (rows > RowsInView ? 1 : 2);
  // Takes back one move for each row from the third on, as `AppendTally` will make them. Five rows
  // start at -200 and climb by 300 to 100; one or two rows start where they end.
  _panel->SetY(end - PanelMove * std::max(rows - 2, 0));
}

EventResultSceneMaterial& EventResultSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<EventResultSceneMaterial>();
  scene._soundPlayer = node.Add<MelodyPlayResult::ResultSoundPlayer>();
  Node& canvas = Kit::SceneCanvas(node, "UI");

  Node& header = Kit::HeaderBar(canvas);
  Image& course = Kit::Chip(header, At(Anchor::TopLeft, {16, -9}, {66, 60}), Palette::Cream);
  scene._courseIcon = Kit::Group(course, "Course", At({}, {50, 50})).Add<Image>();
  scene._melodyTitle = Kit::Label(header, "", Fill({100, 4, 16, 14}), Type::Outlined(40));

  Node& body = Kit::Group(canvas, "Body", At({0, -44}, {1136, 552}));
  Node& character = Kit::Group(body, "Character", At({-360, -80}, MelodyPlayResult::PerformanceCharacterHandler::Size));
  scene._character = MelodyPlayResult::PerformanceCharacterHandler::Build(character);
  Node& mark = Kit::Group(body, "Mark", At({-364, 180}, MelodyPlayResult::ResultBackground::MarkSize));
  scene._background = MelodyPlayResult::ResultBackground::Build(node, mark);

  Button& close = Kit::MenuButton(body, "ステージ選択へ", "flag", At(Anchor::BottomRight, {-28, 10}, {320, 76}));
  // Ties the button to `_isButtonActive`, so `Perform` and the move dialog switch it through that
  // property alone.
  scene._isButtonActive.Subscribe(close, [&close](bool isActive) { close.SetInteractable(isActive); });
  close.OnClick().ThrottleFirst(ButtonLock).Subscribe(scene, [&scene] { scene.Start(scene.MoveMelodySelectScene()); });
  // The back key stands in for the button, and the lock reads the property when asked, so the key
  // is dead whenever the button is.
  close.GetNode()
      .Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close, .isOnceClick = false})
      .SetBackKeyLock([&scene] { return !scene._isButtonActive.Value(); });

  Node& result = Kit::Group(body, "Result", At(Anchor::TopRight, {-28, -28}, {696, 430}));
  scene._window = ResultWindow::Build(result, *scene._soundPlayer);
  AdPoint::AdPointWindow::Build(Kit::Group(canvas, "AdPointWindow"));
  return scene;
}

void EventResultSceneMaterial::Dress(const std::string& melodyTitle) {
  // `_isClear` and `_result` must be set by now, which `Materialize` does before it calls
  // `Initialize`.
  _background->Initialize(_isClear);
  _courseIcon->SetSprite(DifficultyArt::Symbol(static_cast<MelodyDifficulty>(_result.Course)));
  _melodyTitle->SetText(melodyTitle);
}

}  // namespace KELMO_APP::Scene::EventResult
