/*
 * Builds the node tree of the play display and hands its parts to the components that animate
 * them. `MelodyPlayUI::Build` runs the steps in order: the common parts first, since they return
 * the small drum that carries the combo, then the panel, the gauge and the lane effects, and the
 * subscriptions last. Positions derive from the layout's judgement mark and size, measured from
 * the centre of the screen. Course, title and option pictures stay empty here until
 * `SetMusicParameter` fills them.
 */
#include "framework/style/kit.h"
#include "play/hud/melody_play_ui.h"
#include "play/note/note_creators.h"
#include "play/pause/pauser.h"
#include "play/rules/play_art.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {
namespace {

constexpr float HalfWidth = MelodyPlayUtility::DefaultSize.x / 2;
constexpr float FieldHeight = 124;
constexpr float GaugeY = 149;
constexpr Vec2 GaugeSize{620, 28};
constexpr float ComboDigitWidth = 31;
constexpr float FlightTime = 0.45f;
constexpr float FlightRise = 108;

/// Orders within the display's layer.
enum Order { Panel, Drum, Lamps, Figures, Gauge, Words };

float PanelRight(const PlayLayout& layout) { return layout.judgementMark.x - 72; }
Vec2 GaugeEnd(const PlayLayout& layout) { return {layout.size.x / 2 - 40, GaugeY}; }

/// The strip along which the notes run.
Rect Field(const PlayLayout& layout) {
  // The strip reaches 62 above and below the mark: a mark at 60 gives -2 to 122. Its right end
  // comes from the default width, not from the layout's.
  const float bottom = layout.judgementMark.y - FieldHeight / 2;
  return Rect::Between({PanelRight(layout), bottom}, {HalfWidth, bottom + FieldHeight});
}

ActiveFrameBase& Switched(SpriteRenderer& renderer, Color color = Color::White()) {
  return renderer.GetNode().Add<RendererActiveFrames>(renderer, color);
}

/// A number whose units lie at the node's origin.
NumberImage& AddNumber(Node& node, int length, float scale, Color color) {
  std::vector<Ref<SpriteRenderer>> digits;
  // Digit 0 is the units and each further one lies 31 to the left, so a longer number grows
  // leftwards and its right edge stays put.
  for (int i = 0; i < length; ++i) {
    const Vec2 position{-ComboDigitWidth * static_cast<float>(i), 0};
    digits.emplace_back(PlayArt::Add(node, "digit_0", position, {PlayLayer::Hud, Figures}).SetColor(color));
  }
  return node.SetScale(scale).Add<NumberImage>(digits, PlayArt::Series("digit", 10));
}

/// A group whose images and texts are sorted as one.
Node& SortedGroup(Node& parent, std::string name, Box box, Sorting sorting) {
  return Kit::Group(parent, std::move(name), box).Add<Canvas>(sorting).GetNode();
}

}  // namespace

HitNoteObject& HitNoteObject::Build(Node& node, Vec2 endPosition) {
  auto& note = node.Add<HitNoteObject>();
  note._renderer = PlayArt::Add(node, "normal_note_0", {}, {PlayLayer::UI, -2});
  // Scales the note's picture alone; the pop sets its own node's scale as it runs.
  note._renderer->GetNode().SetScale(0.72f);
  note._effect = PlayArt::Add(node, "pop", {}, {PlayLayer::UI, -1}).GetNode();
  note.Initialize(endPosition, FlightTime,
                  [bulge = 4 * FlightRise / endPosition.y](float t) { return t + bulge * t * (1 - t); });
  return note;
}

HitNoteCreator& HitNoteCreator::Build(Node& node, Vec2 endPosition) {
  auto& creator = node.Add<HitNoteCreator>();
  // Captures the end by value, because the pool calls this long after `Build` has returned.
  creator._baseObject = [endPosition](Node& note) -> HitNoteObject& { return HitNoteObject::Build(note, endPosition); };
  const std::vector<Sprite> heads = PlayArt::Series("normal_note", 10);
  // `Create` indexes these sprites by `HitNoteType`, so `FirstFrames` has to keep the order of
  // that enum.
  for (const int frame : NormalNoteCreator::FirstFrames) creator._sprites.push_back(heads[frame]);

  const Box span = At({endPosition.x / 2, 120}, {endPosition.x, 240});
  Image& rainbow = SortedGroup(node, "Rainbow", span, {PlayLayer::UI, -3}).Add<Image>(PlayArt::Load("rainbow"));
  rainbow.SetFill(Image::Fill::FromLeft);
  const auto reveal = [&rainbow](float t) { rainbow.SetFillAmount(t < 1 ? t : 0); };
  // Shares the note's flight time and linear ease, so the rainbow's edge keeps level with the
  // flying note. At the end the fill drops to 0, which hides it until the next burst.
  creator._rainbowSequence = Pauser::Keep(Animate(rainbow, 0, 1, FlightTime, reveal).SetEase(Ease::Linear));
  return creator;
}

CourseImageEffect& CourseImageEffect::Build(Node& node) {
  auto& emblem = node.Add<CourseImageEffect>();
  emblem._effect = Switched(PlayArt::Add(node, "course_glow", {}, {PlayLayer::Hud, Panel}));
  PlayArt::Add(node, "course_plate", {}, {PlayLayer::Hud, Drum});
  emblem._renderer = node.AddChild("Symbol").Add<SpriteRenderer>(Sprite(), Sorting{PlayLayer::Hud, Words});
  return emblem;
}

ItemIcon& ItemIcon::Build(Node& node) {
  auto& icons = node.Add<ItemIcon>();
  for (Ref<Image>& image : icons._iconImages) image = Kit::Group(node, "Option", At({}, {40, 40})).Add<Image>();
  return icons;
}

Node& MelodyPlayUIBase::BuildCommonParts(const PlayLayout& layout) {
  Node& node = GetNode();
  const Rect field = Field(layout);
  // The washes share this parent so that `SetInfo` can switch them all off at once.
  _lines = node.AddChild("Lines");
  const auto wash = [&](std::string_view name, int order, Color color) -> ActiveFrameBase& {
    return Switched(PlayArt::Cover(*_lines, name, field, {PlayLayer::Lane, order}).SetBlend(Blend::Additive), color);
  };
  // Don and katsu can share order 4, as `Flash` turns one off before it shows the other. The hit
  // wash lies over them and the gogo wash under them.
  _lineEffects = {.don = wash("wash", 4, Palette::Coral.WithAlpha(0.24f)),
                  .katsu = wash("wash", 4, Palette::Teal.WithAlpha(0.24f)),
                  .hit = wash("wash", 5, Palette::Gold.WithAlpha(0.1f)),
                  .gogo = wash("gogo_wash", 3, Color::White())};

  const Sprite panel = PlayArt::Load("panel");
  PlayArt::Add(node, "panel",
               {PanelRight(layout) - panel.Size().x / 2, (PlayLayout::LaneTop + PlayLayout::LaneBottom) / 2},
               {PlayLayer::Hud, Panel});
  Node& drum = node.AddChild("SmallDrum").SetPosition({PanelRight(layout) - 62, layout.judgementMark.y + 2});
  PlayArt::Add(drum, "small_drum", {}, {PlayLayer::Hud, Drum});
  for (std::size_t lamp = 0; lamp < _inputEffects.size(); ++lamp) {
    Node& half = PlayArt::Add(drum, lamp < 2 ? "lamp_face" : "lamp_rim", {}, {PlayLayer::Hud, Lamps}).GetNode();
    // A lamp's index is its bit in the drum input, and each odd lamp is the picture before it
    // mirrored: lamp 3 is a mirrored rim, lit by bit 8.
    _inputEffects[lamp] = half.SetScale({lamp % 2 == 0 ? 1.f : -1.f, 1}).Add<ImageActiveFrames>();
  }

  Node& mark = node.AddChild("Mark").SetPosition(layout.judgementMark);
  _hitEffect =
      mark.Add<HitEffect>(PlayArt::Add(mark, "spark_0", {}, {PlayLayer::UI, -5}), PlayArt::Series("spark", 2),
                          PlayArt::Add(mark, "hit_mark_0", {}, {PlayLayer::Lane, 11}), PlayArt::Series("hit_mark", 2));
  // This node holds the height above the mark, because the effect moves the picture's own node, up
  // to 20 within this one.
  Node& word = mark.AddChild("Judgement").SetPosition({0, 66});
  _judgeEffect =
      word.Add<JudgeEffect>(PlayArt::Add(word, "judge_0", {}, {PlayLayer::UI, 0}), PlayArt::Series("judge", 3));
  return drum;
}

void MelodyPlayUI::BuildPanel(const PlayLayout& layout, Node& drum) {
  Node& node = GetNode();
  const float left = -layout.size.x / 2, right = PanelRight(layout);
  _score = AddNumber(node.AddChild("Score").SetPosition({right - 22, GaugeY}), 7, 0.66f, Palette::Cream);

  // Two nodes are needed: the stretch scales this outer one, while `CenterCombo` scales and shifts
  // the digits inside. `SetCombo` hides the digits' parent, so they must stay a direct child for
  // the caption to vanish with them.
  Node& combo = drum.AddChild("Combo").SetY(-14);
  _combo = AddNumber(combo.AddChild("Digits").SetY(22), 4, 1, Palette::Gold);
  PlayArt::Add(combo, "combo", {0, -12}, {PlayLayer::Hud, Figures});
  const auto stretch = [&combo](float y) { combo.SetScale({1, y}); };
  _comboSequence = Pauser::Keep(Animate(combo, ComboTextScale.y, 1, ComboScaleAnimation, stretch));

  // The emblem takes the room that the small drum leaves.
  const float room = right - 116 - left;
  Node& emblem = node.AddChild("Emblem").SetPosition({left + room / 2, layout.judgementMark.y + 2});
  // Shrinks to fit but never grows: a room of 52 halves the emblem, and one of 104 or more leaves
  // it at full size.
  _courseEffect = CourseImageEffect::Build(emblem.SetScale(std::min(room / 104, 1.f)));

  Node& top = SortedGroup(node, "Heading", Fill({0.5f, 0}, {0.5f, 1}, Insets::Sides(left, 0)), {PlayLayer::Hud, Words});
  Kit::Picture(top, "Play/lane/title_shade", At(Anchor::TopRight, {-46, -18}, {}));
  _title = Kit::Label(top, "", At(Anchor::TopRight, {-96, -20}, {520, 48}), Type::Right(Type::Outlined(34)));
  _itemIcon = ItemIcon::Build(Kit::Row(top, At(Anchor::TopRight, {-96, -74}, {200, 40}), 4, Anchor::Right));
}

void MelodyPlayUI::CenterCombo() {
  const auto length = static_cast<float>(_combo->Length());
  // Up to three digits keep their size, and more are squeezed into the width of 3.2. Since the
  // units lie at the origin, the number moves right by half its span: four digits get scale 0.8
  // and X = 3 * 31 * 0.8 / 2 = 37.2. The length must be that of the number now shown, so set it
  // first.
  const float scale = std::min(3.2f / length, 1.f);
  _combo->GetNode().SetScale(scale).SetX((length - 1) * ComboDigitWidth * scale / 2);
}

void MelodyPlayUI::BuildGauge(const PlayLayout& layout) {
  const Vec2 end = GaugeEnd(layout);
  // The gauge's right edge stops 28 short of the lantern's centre.
  Node& gauge =
      SortedGroup(GetNode(), "Gauge", At(end - Vec2{GaugeSize.x / 2 + 28, 0}, GaugeSize), {PlayLayer::Hud, Gauge});
  _meterBack = Kit::Group(gauge, "Back").Add<Image>();
  _meter = Kit::Group(gauge, "Meter").Add<Image>().SetFill(Image::Fill::FromLeft);
  // Four sprites for five courses: `SetMusicParameter` gives course 4 the sprites of course 3.
  _backSprites = PlayArt::Series("gauge_back", 4);
  _meterSprites = PlayArt::Series("gauge", 4);
  PlayArt::Add(GetNode(), "gauge_lantern", end + Vec2{0, 6}, {PlayLayer::Hud, Panel});

  // One picture covers the full gauge and its lantern.
  Image& fever = Kit::Group(gauge, "Fever", At({42, 6}, PlayArt::Load("fever_0").Size())).Add<Image>();
  _feverAnimation = gauge.Add<ImageAnimation>(fever, PlayArt::Series("fever", 3));
}

void MelodyPlayUI::BuildLaneEffects(const PlayLayout& layout) {
  Node& node = GetNode();
  const Rect field = Field(layout);
  SpriteRenderer& fire = PlayArt::Add(node, "gogo_0", layout.judgementMark, {PlayLayer::Lane, 9});
  _gogoAnimation = node.Add<RendererAnimation>(fire, PlayArt::Series("gogo", 4));

  // As wide as the default screen and flush with the layout's right edge, so the sign's fixed X
  // values keep their distance from that edge: a layout 200 wider shifts the box by 100.
  Node& sign =
      Kit::Group(node, "Branch", At({layout.size.x / 2 - HalfWidth, field.Center().y}, {2 * HalfWidth, FieldHeight}));
  // Clips the signs to the strip while they scroll in and out of it.
  sign.Add<RectMask>();
  // Two signs with the same art, so that one can leave while the other enters.
  _branchAnimation = node.Add<BranchAnimation>(PlayArt::Add(sign, "branch_0", {}, {PlayLayer::Lane, 2}),
                                               PlayArt::Add(sign, "branch_0", {}, {PlayLayer::Lane, 2}),
                                               PlayArt::Cover(node, "tint", field, {PlayLayer::Lane, 1}),
                                               PlayArt::Series("branch", 3));
  _hitNoteCreator = HitNoteCreator::Build(node.AddChild("HitNotes").SetPosition(layout.judgementMark),
                                          GaugeEnd(layout) - layout.judgementMark);
}

MelodyPlayUI& MelodyPlayUI::Build(Node& canvas, const PlayLayout& layout, const KelmoCoreHandler& kelmoCoreHandler,
                                  const InputHandler& inputHandler) {
  auto& ui = Kit::Group(canvas, "Display").Add<MelodyPlayUI>();
  ui.BuildPanel(layout, ui.BuildCommonParts(layout));
  ui.BuildGauge(layout);
  ui.BuildLaneEffects(layout);
  // Comes last, because the handlers use the parts built above.
  ui.Listen(kelmoCoreHandler, inputHandler);
  return ui;
}

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
