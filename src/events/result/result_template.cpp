#include "common/difficulty/difficulty_art.h"
#include "content/song/kelmo_core_common_constant.h"
#include "events/result/event_result_scene_material.h"
#include "framework/input/back_key.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::EventResult {
namespace {

constexpr float CellWidth = 11;
constexpr float RowScale = 0.75f;
constexpr int RowsInView = 4;

/// The first cell of the gauge that counts as a clear on this course.
int ClearCell(int course) {
  using Constant = KelmoCoreCommonConstant;
  return static_cast<int>(Constant::MeterLimits.at(course) * ResultWindow::GaugeGridCount / Constant::MeterMax) - 1;
}

Node& Badge(Node& parent, std::string text, Box box, Color color, float fontSize) {
  Image& chip = Kit::Chip(parent, box, color);
  Kit::Label(chip, std::move(text), Fill(Insets::Sides(10, 2)), Type::Outlined(fontSize, Color::White()));
  return chip.GetNode().SetActive(false);
}

}  // namespace

ResultWindow& ResultWindow::Build(Node& node, Button& skipButton, MelodyPlayResult::ResultSoundPlayer& soundPlayer) {
  auto& window = node.Add<ResultWindow>();
  window._skipButton = skipButton;
  window._soundPlayer = soundPlayer;
  Kit::Panel(node, Fill());

  Image& meter = Kit::Chip(node, At(Anchor::TopLeft, {28, -46}, {CellWidth * GaugeGridCount + 18, 52}), Palette::Night);
  Node& cells = Kit::Group(meter, "Cells", Fill(Insets::All(10)));
  for (int cell = 0; cell < GaugeGridCount; ++cell) {
    window._cells.emplace_back(
        Kit::Flat(cells, At(Anchor::Left, {CellWidth * cell, 0}, {CellWidth - 2, 30}), Palette::Indigo));
  }
  window._clearLine = Kit::Flat(cells, At(Anchor::BottomLeft, {0, -2}, {2, 66}), Palette::Crimson).GetNode();
  Kit::Label(*window._clearLine, "クリア", At(Anchor::TopLeft, {8, 2}, {90, 26}),
             Type::Left(Type::Strong(20, Palette::Crimson)));
  Node& soul = Kit::Group(node, "Soul", At(Anchor::TopRight, {-22, -38}, {68, 68}));
  window._effect = Kit::Icon(soul, "star", Fill(Insets::All(-18)), Palette::Gold).GetNode().SetActive(false);
  window._icon = Kit::Icon(soul, "heart", Fill(Insets::All(6)), Palette::Quiet);

  Node& view = Kit::Group(node, "View", BottomBand(PanelMove * RowsInView * RowScale + 10, 14, 14));
  view.Add<RectMask>();
  Node& rows = Kit::Group(view, "Rows", At(Anchor::Top, {0, -10}, {})).SetScale(RowScale).AddChild("Panel");
  window._panel = rows;
  for (float y = 0; TargetText & row : window._targetTexts) {
    Image& chip = Kit::Chip(rows, At(Anchor::Top, {0, y - 6}, {850, PanelMove - 14}));
    row = {chip.GetNode(), Kit::Label(chip, "", Fill({28, 6, 560, 6}), Type::Left(Type::Strong(38))),
           Kit::Label(chip, "", Fill({290, 6, 92, 6}), Type::Right(Type::Strong(46, Palette::Crimson))),
           Kit::Icon(chip, "check", At(Anchor::Right, {-14, 0}, {68, 68}), Palette::Leaf).GetNode().SetActive(false)};
    y -= PanelMove;
  }
  window._hiScore = Badge(rows, "自己ベスト更新！", At(Anchor::TopLeft, {150, 17}, {270, 46}), Palette::Coral, 28);
  window._fullCombo = Badge(node, "フルコンボ！", At(Anchor::TopLeft, {24, 22}, {250, 56}), Palette::Amber, 32);
  return window;
}

// The rows start low, so that those which move up as the count goes on end in the middle of the view.
void ResultWindow::Arrange() {
  const int rows = static_cast<int>(_targets.size());
  const float end = (rows - RowsInView) * PanelMove / (rows > RowsInView ? 1 : 2);
  _panelStart = end - PanelMove * std::max(rows - 2, 0);
  _panel->SetY(_panelStart);
  _clearLine->SetX(CellWidth * ClearCell(_parameter.Course) - 2);
}

void ResultWindow::ShowCells(int cells) {
  for (int cell = 0; cell < GaugeGridCount; ++cell) {
    const Color lit = cell >= ClearCell(_parameter.Course) ? Palette::Gold : Palette::Coral;
    _cells[cell]->SetColor(cell < cells ? lit : Palette::Indigo);
  }
}

void ResultWindow::ShowFullGauge() {
  _icon->SetColor(Palette::Coral);
  RotateBy(_effect->SetActive(true), -360, 4).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void ResultWindow::ShowHiScore(int row) {
  _hiScore->SetParent(*_targetTexts.at(row)._panel);
  _hiScore->SetActive(true);
}

EventResultSceneMaterial& EventResultSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<EventResultSceneMaterial>();
  scene._soundPlayer = node.Add<MelodyPlayResult::ResultSoundPlayer>();
  Node& canvas = Kit::SceneCanvas(node, "UI");
  scene._background = Kit::Group(canvas, "Background").Add<Image>();
  Kit::Pattern(canvas, "waves", BottomBand(128), Palette::Cream.WithAlpha(0.22f));

  Node& header = Kit::HeaderBar(canvas);
  Image& course = Kit::Chip(header, At(Anchor::TopLeft, {16, -9}, {236, 60}), Palette::Cream);
  scene._courseIcon = Kit::Group(course, "Course", At(Anchor::Left, {8, 0}, {50, 50})).Add<Image>();
  scene._courseName = Kit::Label(course, "", Fill({62, 4, 12, 4}), Type::Strong(28));
  scene._melodyTitle = Kit::Label(header, "", Fill({270, 4, 310, 14}), Type::Outlined(40));
  Image& stage = Kit::Chip(header, At(Anchor::TopRight, {-16, -9}, {280, 60}), Palette::Indigo);
  Kit::Icon(stage, "flag", At(Anchor::Left, {10, 0}, {40, 40}), Palette::Amber);
  scene._stageName = Kit::Label(stage, "", Fill({54, 4, 14, 4}), Type::Strong(28, Palette::Cream));

  Node& body = Kit::Group(canvas, "Body", At({0, -44}, {1136, 552}));
  Node& character = Kit::Group(body, "Character", At({-360, -80}, MelodyPlayResult::PerformanceCharacterHandler::Size));
  scene._character = MelodyPlayResult::PerformanceCharacterHandler::Build(character);
  scene._norma = Kit::Group(body, "Stamp", At({-360, 190}, {360, 130})).SetActive(false).Add<Image>();

  Button& close = Kit::MenuButton(body, "ステージ選択へ", "flag", At(Anchor::BottomRight, {-28, 10}, {320, 76}));
  scene._isButtonActive.Subscribe(close, [&close](bool isActive) { close.SetInteractable(isActive); });
  close.OnClick().ThrottleFirst(ButtonLock).Subscribe(scene, [&scene] { scene.Start(scene.MoveMelodySelectScene()); });
  close.GetNode()
      .Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close, .isOnceClick = false})
      .SetBackKeyLock([&scene] { return !scene._isButtonActive.Value(); });

  Button& skip = Kit::Group(canvas, "Skip").SetActive(false).Add<Button>();
  scene._window = ResultWindow::Build(Kit::Group(body, "Result", At(Anchor::TopRight, {-28, -28}, {696, 430})), skip,
                                      *scene._soundPlayer);
  return scene;
}

void EventResultSceneMaterial::Dress(const std::string& melodyTitle) {
  _background->SetSprite(Sprite::Load(_isClear ? "Event/result/cleared" : "Event/result/failed"));
  _norma->SetSprite(Sprite::Load(_isClear ? "Event/result/stamp_cleared" : "Event/result/stamp_failed"));
  _courseIcon->SetSprite(DifficultyArt::Symbol(static_cast<MelodyDifficulty>(_result.Course)));
  _courseName->SetText(KelmoCoreCommonConstant::DifficultyName.at(_result.Course));
  _melodyTitle->SetText(melodyTitle);
  _stageName->SetText(_eventData->StageName);
}

void EventResultSceneMaterial::ShowStamp() {
  ScaleTo(_norma->GetNode().SetActive(true).SetScale(2), 1, 0.25f).SetEase(Ease::OutBack);
}

}  // namespace KELMO_APP::Scene::EventResult
