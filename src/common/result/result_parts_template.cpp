/*
 * Builds the visible parts of a result screen and runs their animations: the gauge, the badge and
 * banner with the skip area, and the scenery with its verdict mark. Builders create the nodes,
 * with the marks hidden, and later calls fill or reveal them. The scenery expects Initialize
 * before ShowNormaImage, because the first picks the pictures and stores the verdict by which the
 * second chooses its animation.
 */
#include "common/result/result_background.h"
#include "common/result/result_window_base.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

constexpr std::array FestiveColors{Palette::Gold, Palette::Coral, Palette::Teal, Palette::Blossom, Palette::Leaf};

Sprite Part(std::string_view name) { return Sprite::Load(fmt::format("Result/parts/{}", name)); }

Image& Art(Kit::Parent parent, std::string_view name, Box box) {
  return Kit::Picture(parent, fmt::format("Result/parts/{}", name), box);
}

// Pulses between a fifth and full size without end. One leg lasts 0.45 seconds, so the banner's
// second spark, delayed by as much, starts to grow as the first begins to shrink.
void Twinkle(Node& parent, Box box, float delay) {
  Node& spark = Kit::Picture(parent, "Kit/parts/spark", box).GetNode().SetPivot(Anchor::Center).SetScale(0.2f);
  ScaleTo(spark, 1, 0.45f).SetDelay(delay).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

ResultGauge& ResultGauge::Build(Node& node) {
  auto& gauge = node.Add<ResultGauge>();
  Node& track = Kit::Group(Kit::Chip(node, Fill({.right = 40}), Palette::Night), "Cells", Fill({14, 11, 52, 11}));
  for (int i = 0; i < GaugeGridCount; ++i) gauge._cells.emplace_back(Kit::Flat(track, Fill(), Palette::Indigo));
  gauge._clearLabel = Kit::Label(track, "クリア ▶", Fill(), Type::Right(Type::Strong(20, Palette::Gold))).GetNode();

  Node& end = Kit::Group(node, "Flame", At(Anchor::Right, {6, 4}, {88, 88}));
  Node& rays = Kit::Picture(end, "Common/stamp/rays", At({}, {190, 190})).GetNode().SetActive(false);
  RotateBy(rays, -360, 8).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  gauge._effect = rays;
  gauge._icon = Art(end, "flame_out", Fill());
  // Has to come last, as it lays out the cells and the label made above and resets the value.
  gauge.SetCourse(0);
  return gauge;
}

// The clear cell is counted from 1, and cells from it onwards take the full height while those
// before reach 0.54. With 30, the cell at i = 28 is low and the one at i = 29 is tall. A meter
// outside the three entries makes at() throw.
void ResultGauge::SetCourse(int course) {
  constexpr std::array ClearCells{30, 35, 40};
  constexpr float Width = 1.f / GaugeGridCount;
  _clearCell = ClearCells.at(GetMeter(course));
  for (int i = 0; i < GaugeGridCount; ++i) {
    _cells[i]->GetNode().Stretch({i * Width, 0}, {(i + 1) * Width, i + 1 < _clearCell ? 0.54f : 1}, {.right = 2.5f});
  }
  // Fills the room above the low cells and ends where the first tall one begins: 29 cell widths
  // along for a clear cell of 30.
  _clearLabel->Stretch({0, 0.56f}, {(_clearCell - 1) * Width, 1.1f}, {.right = 6});
  SetValue(0);
}

// Colours by the same boundary as SetCourse. A value of 30 with a clear cell of 30 lights 29 cells
// in coral and one in gold. Values past the last cell simply light them all.
void ResultGauge::SetValue(int cells) {
  _value = cells;
  for (int i = 0; i < GaugeGridCount; ++i) {
    const Color lit = i + 1 < _clearCell ? Palette::Coral : Palette::Gold;
    _cells[i]->SetColor(i < cells ? lit : Lerp(Palette::Indigo, Palette::Dusk, 0.4f));
  }
}

void ResultGauge::SetFull(bool isFull) {
  _effect->SetActive(isFull);
  _icon->SetSprite(Part(isFull ? "flame_lit" : "flame_out"));
}

void ResultWindowBase::BuildParts(ResultSoundPlayer& soundPlayer, const Layout& layout) {
  Node& node = GetNode();
  _soundPlayer = soundPlayer;
  _gauge = ResultGauge::Build(Kit::Group(node, "Gauge", layout.gauge));

  Node& badge = Kit::Chip(node, layout.hiScore, Palette::Coral).GetNode().SetRotation(4).SetActive(false);
  Kit::Icon(badge, "star", At(Anchor::Left, {-16, 4}, {56, 56}), Palette::Gold);
  Kit::Label(badge, "自己ベスト更新！", Fill({40, 4, 8, 4}), Type::Outlined(26));
  _hiScore = badge;

  Node& banner = Art(node, "banner", layout.fullCombo).GetNode().SetActive(false);
  Kit::Label(banner, "フルコンボ！", Fill({60, 4, 60, 14}), Type::Outlined(46, Color::White()));
  Twinkle(banner, At(Anchor::TopLeft, {48, -8}, {44, 44}), 0);
  Twinkle(banner, At(Anchor::BottomRight, {-48, 20}, {44, 44}), 0.45f);
  _fullCombo = banner;

  // It reaches past the window, so that a tap anywhere skips.
  Node& skip = Kit::Group(node, "Skip", Fill(Insets::All(-800))).SetActive(false);
  skip.Add<Button>().AddListener([this] { Skip(); });
  // The inset of 800 undoes the -800 of the skip area, so the layout's hint box is measured from
  // the window again.
  Node& hint = Kit::Group(skip, "Hint", Fill(Insets::All(800)));
  Kit::Label(hint, "タップでスキップ", layout.skipHint, Type::Outlined(26));
  _skipButton = skip;
}

// Scale zero is set before the node is activated, so the mark does not flash at full size before
// it grows.
void ResultWindowBase::Pop(Node& mark) { ScaleTo(mark.SetScale(0).SetActive(true), 1, 0.35f).SetEase(Ease::OutBack); }

ResultBackground& ResultBackground::Build(Kit::Parent scene, Node& markNode) {
  Node& canvas = Kit::Overlay(scene, "Background", Layer::Background);
  auto& background = canvas.Add<ResultBackground>();
  Kit::Flat(canvas, Fill(), Palette::Night);
  background._background = Kit::Group(canvas, "Scenery", At({}, {1500, 860})).Add<Image>();
  background._fireworks = Kit::Group(canvas, "Fireworks");
  // The confetti gets an overlay of its own in the scene's layer, apart from the scenery in the
  // background layer.
  background._confetti = Kit::Group(Kit::Overlay(scene, "Confetti", Layer::Scene, 1), "Confetti");
  background._mark = Art(markNode, "mark_clear", Fill());
  background._markText = Kit::Label(*background._mark, "", Fill({46, 34, 46, 34}), Type::Outlined(62, Color::White()));
  background._mark->GetNode().SetActive(false);
  return background;
}

void ResultBackground::Initialize(bool isClear) {
  _isClear = isClear;
  _background->SetSprite(Sprite::Load(isClear ? "Result/clear" : "Result/miss"));
  // Hides the mark again, so that it stays unseen until ShowNormaImage.
  _mark->SetSprite(Part(isClear ? "mark_clear" : "mark_miss")).GetNode().SetActive(false);
  _markText->SetText(isClear ? "クリア！" : "ざんねん");
}

void ResultBackground::ShowNormaImage() {
  Node& mark = _mark->GetNode().SetActive(true);
  if (!_isClear) {
    // A miss drops the mark from 60 units up and ends there, with no confetti or fireworks.
    MoveYTo(mark.SetY(60).SetRotation(-5), 0, 0.7f).SetEase(Ease::OutBounce);
    return;
  }
  ScaleTo(mark.SetScale(0).SetRotation(-3), 1, 0.4f).SetEase(Ease::OutBack);
  // Starting from -3 degrees, a turn of 6 swings the mark evenly between -3 and 3.
  RotateBy(mark, 6, 0.9f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  ThrowConfetti();
  // The first burst goes off at once; the interval brings the later ones.
  LaunchFirework();
  Interval(0.55).Subscribe(*this, [this] { LaunchFirework(); });
}

void ResultBackground::LaunchFirework() {
  // Where the sky shows between the panels.
  constexpr std::array<Vec2, 7> Places{
      {{-490, 150}, {-240, 90}, {600, 200}, {-400, 250}, {-620, 60}, {120, 350}, {-260, 200}}};
  // Seven places and five colours share no factor, so a pairing returns only after 35 launches.
  // Turn 7 is back at the first place, but with the third colour.
  const int turn = _launches++;
  Image& burst = Art(*_fireworks, "firework", At(Places[turn % Places.size()], {}));
  burst.SetBlend(Blend::Additive).SetColor(FestiveColors[turn % FestiveColors.size()]);
  Node& node = burst.GetNode().SetScale(0.1f);
  ScaleTo(node, Random::Range(1.f, 1.5f), 1.3f).SetEase(Ease::OutQuart);
  // The fade ends at 0.6 + 0.8 = 1.4 seconds, after the growth of 1.3, so the node is destroyed
  // when nothing more is to be seen of it.
  FadeTo(burst, 0, 0.8f).SetDelay(0.6f).OnComplete([&node] { node.Destroy(); });
}

void ResultBackground::ThrowConfetti() {
  const Vec2 half = _confetti->Size() / 2;
  for (std::size_t i = 0; i < 70; ++i) {
    // Positions count from the centre. Scraps start 20 to 260 units above the top edge, so they
    // drift in spread out rather than as one row.
    const Vec2 from{Random::Range(-half.x, half.x), half.y + Random::Range(20.f, 260.f)};
    // Shared by the spin and the fall, so that a scrap keeps turning until it is destroyed below
    // the bottom edge.
    const float seconds = Random::Range(2.f, 3.6f);
    Node& scrap = Kit::Flat(*_confetti, At(from, {12, 18}), FestiveColors[i % FestiveColors.size()]).GetNode();
    RotateBy(scrap, Random::Range(-720.f, 720.f), seconds).SetEase(Ease::Linear);
    ScaleTo(scrap, Vec2{0.2f, 1}, Random::Range(0.2f, 0.4f)).SetLoops(Tween::Forever, LoopType::Yoyo);
    MoveTo(scrap, {from.x + Random::Range(-120.f, 120.f), -half.y - 20}, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([&scrap] { scrap.Destroy(); });
  }
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
