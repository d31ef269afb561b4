/*
 * Builds styled interface parts as child nodes and returns a reference to the piece a caller is
 * likely to change next. Most parts come from two helpers: Group adds a child and places it by its
 * Box, and Surface puts a sliced sprite on a node. Dress adds a Button and then a RaisedLook,
 * which redraws itself as the control's state changes; icons and labels go on its face, so they
 * move and fade with it. Dialogs are held together by node names: Dialog creates "Body" and
 * "Buttons", and FitDialog finds them again, so Dialog has to come first.
 */
#include "framework/style/kit.h"

#include "framework/input/back_key.h"
#include "framework/input/safe_area.h"

namespace KELMO_APP::UI::Kit {
namespace {

/// How far a button's face stands above its base, and sinks when pressed.
constexpr float ButtonRise = 7;
/// Around a dialog's body; its row of buttons adds to the bottom one.
constexpr Insets DialogMargins{48, 44, 48, 52};
// Both the layout of the row and MeasureButtons use this. If the two differed, a dialog would be
// fitted to a row of the wrong width.
constexpr float DialogButtonSpacing = 28;

Sprite Part(std::string_view name) { return Sprite::Load(fmt::format("Kit/parts/{}", name)); }

// The image goes on the given node itself, not on a child, so callers that want a separate surface
// pass a fresh Group. `border` is the edge that slicing keeps unstretched on all four sides.
Image& Surface(Node& node, std::string_view part, float border, Color color) {
  Image& image = node.Add<Image>(Part(part)).SetSliced(Insets::All(border));
  image.SetColor(color);
  return image;
}

/// The raised look of a button or a tab, which follows the control's state.
class RaisedLook : public Component {
 public:
  RaisedLook(Selectable& control, Color color) : _color(color), _control(control) {}

  Node& Face() const { return *_face; }
  void SetColor(Color color) {
    _color = color;
    Show(_state);
  }

 private:
  void OnAttach() override {
    _body = Surface(GetNode(), "button", 26, _color);
    // Insets of 4 above and 11 below put the centre of the face at y = (11 - 4) / 2 = 3.5, the
    // resting height that Show returns it to.
    _face = Group(GetNode(), "Face", Fill({10, 4, 10, 4 + ButtonRise}));
    _fade = _face->Add<CanvasGroup>();
    // Subscribing comes last, because Show uses the body, the face and the fade set above.
    _control->StateChanged().Subscribe(*this, [this](Selectable::State state) { Show(state); });
  }

  void Show(Selectable::State state) {
    const bool pressed = state == Selectable::State::Pressed;
    const bool disabled = state == Selectable::State::Disabled;
    _state = state;
    _body->SetSprite(Part(pressed ? "button_pressed" : "button"));
    // The grey is mixed in here and never stored, so a control that is enabled again gets its full
    // colour back.
    _body->SetColor(disabled ? Lerp(_color, Color::Hex(0xA9A7BD), 0.8f) : _color);
    // With a rise of 7 the face rests at 3.5 and drops to -1.75 when pressed, a travel of 5.25
    // units.
    _face->SetY(pressed ? -ButtonRise / 4 : ButtonRise / 2);
    _fade->SetAlpha(disabled ? 0.5f : 1);
  }

  Color _color;
  // The state last shown, kept so that SetColor can redraw without waiting for a change: a
  // disabled button that is recoloured stays dimmed.
  Selectable::State _state = Selectable::State::Normal;
  Ref<Selectable> _control;
  Ref<Image> _body;
  Ref<Node> _face;
  Ref<CanvasGroup> _fade;
};

// Needs a control made by Dress or Tab, as nothing else here adds a RaisedLook. A PlainButton or a
// CheckBox has none, so FaceOf and Recolor are not for them.
RaisedLook& LookOf(const Selectable& control) { return *Ref<RaisedLook>(control.GetNode().Get<RaisedLook>()); }

/// Shows where in its content a vertical scroll view stands.
class ScrollBar : public Component {
 public:
  ScrollBar(ScrollView& view, Image& thumb) : _view(view), _thumb(thumb) {}

 private:
  void OnLateUpdate() override {
    // The share of the content that is in view. The lower bound of 1 avoids a division by zero
    // while the content is still empty.
    const float shown = _view->GetNode().Size().y / std::max(1.f, _view->Content()->Size().y);
    // Keeps the thumb visible beside very long content.
    const float length = std::max(shown, 0.08f);
    // Position 1 is the top. With a view of 400 over content of 1600 the length is 0.25, so the
    // thumb spans 0.75 to 1 at the top and 0 to 0.25 at the bottom. The clamp holds it in the
    // track when the position leaves that range.
    const float bottom = std::clamp(_view->NormalizedPosition().y, 0.f, 1.f) * (1 - length);
    // The thumb is hidden when everything fits; the 0.999 leaves room for rounding.
    _thumb->GetNode().SetActive(shown < 0.999f).SetAnchors({0, bottom}, {1, bottom + length});
  }

  Ref<ScrollView> _view;
  Ref<Image> _thumb;
};

Node& Line(Parent parent, Box box, LayoutOptions layout) {
  Node& node = Group(parent, layout.axis == Axis::Horizontal ? "Row" : "Column", box);
  node.Add<LayoutGroup>(layout);
  return node;
}

Vec2 MeasureButtons(const Node& row) {
  // Starting one gap below zero cancels the gap added for the first button: two buttons of 250
  // give -28 + 278 + 278 = 528. An empty row measures -28 wide, which loses to the body's width in
  // FitDialog.
  Vec2 size{-DialogButtonSpacing, DialogButtonSize.y};
  for (const auto& button : row.Children()) {
    size = {size.x + DialogButtonSpacing + button->Size().x, std::max(size.y, button->Size().y)};
  }
  return size;
}

}  // namespace

Node& SceneCanvas(Parent parent, std::string name, AttributeFlag input, int order) {
  Node& canvas = Overlay(parent, std::move(name), Layer::Scene, order);
  canvas.Add<CanvasGroupRegister>(input);
  return canvas;
}

Node& Overlay(Parent parent, std::string name, int layer, int order) {
  Node& canvas = parent.node.AddChild(std::move(name));
  canvas.Stretch().Add<Canvas>(Sorting{layer, order});
  canvas.Add<CanvasScalerObserver>();
  return canvas;
}

Node& Group(Parent parent, std::string name, Box box) { return box.ApplyTo(parent.node.AddChild(std::move(name))); }

Node& Row(Parent parent, Box box, float spacing, Vec2 align) {
  return Line(parent, box, {.axis = Axis::Horizontal, .spacing = spacing, .align = align});
}

Node& Column(Parent parent, Box box, float spacing, Vec2 align) {
  return Line(parent, box, {.axis = Axis::Vertical, .spacing = spacing, .align = align});
}

// The direction follows from axis and wrapping together: a horizontal layout with wrapAfter = 4
// gives false == false, so it scrolls vertically. The content starts with no extent in that
// direction and grows through fitContent, which is set whatever the caller passed.
ScrollView& Scroll(Parent parent, Box box, LayoutOptions layout) {
  // Rows that wrap grow downwards, and columns that wrap sideways.
  const bool vertical = (layout.axis == Axis::Vertical) == (layout.wrapAfter == 0);
  Node& node = Group(parent, "Scroll", box);
  node.Add<DummyTarget>();
  node.Add<RectMask>();
  Node& content =
      Group(node, "Content", vertical ? TopBand(0) : Box{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left});
  layout.fitContent = true;
  content.Add<LayoutGroup>(layout);

  ScrollView& view = node.Add<ScrollView>().SetContent(content).SetAxes(!vertical, vertical);
  if (vertical) {
    // The track hangs on the view and not on the content, so it stays put while the content moves.
    // Its insets make a strip 8 units wide, ending 2 units inside the right edge.
    Node& track = Group(node, "ScrollBar", Fill({1, 0}, {1, 1}, {-10, 6, 2, 6}));
    track.Add<ScrollBar>(view, Plate(track, Fill(), Palette::Amber));
  }
  return view;
}

Image& Picture(Parent parent, std::string_view sprite, Box box) {
  Image& image = Group(parent, std::string(sprite), box).Add<Image>(Sprite::Load(sprite)).SetPreserveAspect(true);
  // A zero sizeDelta means "no size" only when the anchors coincide. In a stretched box such as
  // Fill() it means the parent's full size, which must be kept.
  if (box.anchorMin == box.anchorMax && box.sizeDelta == Vec2{}) image.SetNativeSize();
  return image;
}

Image& Icon(Parent parent, std::string_view name, Box box, Color tint) {
  Image& icon = Picture(parent, fmt::format("Kit/icons/{}", name), box);
  icon.SetColor(tint);
  return icon;
}

Sprite IconSprite(std::string_view name) { return Sprite::Load(fmt::format("Kit/icons/{}", name)); }

Image& Panel(Parent parent, Box box, Color color) {
  Image& panel = Surface(Group(parent, "Panel", box), "panel", 34, color);
  panel.SetRaycastTarget(true);
  return panel;
}

Image& Chip(Parent parent, Box box, Color color) { return Surface(Group(parent, "Chip", box), "chip", 18, color); }

Image& Plate(Parent parent, Box box, Color color) { return Surface(Group(parent, "Plate", box), "plate", 16, color); }

Image& Flat(Parent parent, Box box, Color color) {
  Image& image = Group(parent, "Flat", box).Add<Image>();
  image.SetColor(color);
  return image;
}

Image& Pattern(Parent parent, std::string_view name, Box box, Color tint) {
  Image& image = Group(parent, "Pattern", box).Add<Image>(Sprite::Load(fmt::format("Kit/{}", name))).SetTiled();
  image.SetColor(tint);
  return image;
}

Image& Blackout(Parent parent) {
  Image& blackout = Flat(parent, Fill(), Color::Hex(0x0B0D26).WithAlpha(0.68f));
  blackout.SetRaycastTarget(true).GetNode().SetName("Blackout");
  return blackout;
}

Image& NightSky(Parent parent) {
  Image& sky = Group(parent, "Sky").Add<Image>(Sprite::Load("Kit/sky"));
  Pattern(sky, "waves", BottomBand(128), Palette::Dusk.WithAlpha(0.45f));
  return sky;
}

Node& BusyMark(Parent parent, std::string caption) {
  Node& mark = Group(parent, "BusyMark", At(Anchor::BottomRight, {-28, 24}, {330, 72}));
  Label(mark, std::move(caption), At(Anchor::Left, {}, {180, 60}), Type::Right(Type::Outlined(28)));
  for (int i = 0; i < 3; ++i) {
    // The notes start at x = 196, 240 and 284, to the right of the 180-wide caption; the last ends
    // at 322, within the mark's 330.
    const Box box = At(Anchor::Left, {196.f + 44 * i, -6}, {38, 38});
    Node& note = Picture(mark, i == 1 ? "Kit/parts/note_rim" : "Kit/parts/note_face", box).GetNode();
    MoveYTo(note, 16, 0.28f).SetDelay(0.1f * i).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  return mark;
}

Text& Label(Parent parent, std::string text, Box box, TextStyle style) {
  return Group(parent, "Label", box).Add<Text>(std::move(text), style);
}

Text& Ribbon(Parent panel, std::string title, float width, Color color) {
  // The ribbon hangs from its top edge, 28 units above the panel's, so 36 of its 64 units cover
  // the panel.
  Node& ribbon = Group(panel, "Ribbon", At(Anchor::Top, {0, 28}, {width, 64}));
  ribbon.Add<Image>(Part("ribbon")).SetSliced(Insets::Sides(44, 0)).SetColor(color);
  return Label(ribbon, std::move(title), Fill({44, 4, 44, 10}), Type::Outlined(32));
}

Node& Window(Parent parent, std::string title, Box box) {
  Node& window = Panel(parent, box).GetNode();
  Ribbon(window, std::move(title));
  return window;
}

Node& HeaderBar(Parent parent) {
  Node& bar = Flat(parent, TopBand(HeaderHeight), Palette::Crimson).SetRaycastTarget(true).GetNode();
  bar.SetName("Header");
  Pattern(bar, "hemp", Fill(), Palette::Coral.WithAlpha(0.5f));
  // Order matters, since later bands cover earlier ones. Amber fills 0 to 9 above the bottom edge,
  // then ink covers 8 to 11 and -2 to 2, leaving an amber stripe from 2 to 8.
  Flat(bar, BottomBand(9), Palette::Amber);
  Flat(bar, BottomBand(3, 8), Palette::Ink);
  Flat(bar, BottomBand(4, -2), Palette::Ink);
  return bar;
}

// The Button has to exist before the look, which is built around it.
Button& Dress(Node& node, Color color) {
  auto& button = node.Add<Button>();
  node.Add<RaisedLook>(button, color);
  return button;
}

Node& FaceOf(const Selectable& control) { return LookOf(control).Face(); }

// Searches the control's children for a Text, so it suits controls with one label; IconButton adds
// none.
Text& LabelOf(const Selectable& control) { return *Ref<Text>(control.GetNode().GetInChildren<Text>()); }

void Recolor(Selectable& control, Color color) { LookOf(control).SetColor(color); }

Button& TextButton(Parent parent, std::string label, Box box, Color color, float fontSize) {
  Button& button = Dress(Group(parent, "Button", box), color);
  Label(FaceOf(button), std::move(label), Fill(Insets::Sides(6, 0)), Type::Strong(fontSize));
  return button;
}

Button& IconButton(Parent parent, std::string name, std::string_view icon, Box box, Color color) {
  Button& button = Dress(Group(parent, std::move(name), box), color);
  Icon(FaceOf(button), icon, Fill(Insets::Sides(0, 4)));
  return button;
}

Button& MenuButton(Parent parent, std::string label, std::string_view icon, Box box, Color color) {
  Button& button = Dress(Group(parent, "Button", box), color);
  Node& face = FaceOf(button);
  const Vec2 size = button.GetNode().Size();
  // A box of 120 by 100 is under the limit of 190 and puts the icon above the label; BackButton's
  // 176 by 66 exceeds 125.4 and puts them side by side. A width of zero also takes the second
  // form.
  if (size.x > 0 && size.x < size.y * 1.9f) {
    Icon(face, icon, Fill({0, 3, 0, 28}));
    Label(face, std::move(label), BottomBand(28, 2), Type::Strong(20));
  } else {
    Icon(face, icon, At(Anchor::Left, {4, 0}, {44, 44}));
    Label(face, std::move(label), Fill({50, 0, 6, 0}), Type::Strong(28));
  }
  return button;
}

Button& PlainButton(Parent parent, std::string name, Box box) {
  Node& node = Group(parent, std::move(name), box);
  auto& button = node.Add<Button>();
  // The first state delivered is skipped, so the node's scale is left alone until the state really
  // changes.
  button.StateChanged().Skip(1).Subscribe(
      node, [&node](Selectable::State state) { node.SetScale(state == Selectable::State::Pressed ? 0.96f : 1); });
  return button;
}

Button& BackButton(Parent parent) {
  // Spans 7 to 73 units below the top, which keeps it clear of the header's bands, whose upper
  // edge is at 88 - 11 = 77.
  Button& button = MenuButton(parent, "もどる", "back", At(Anchor::TopLeft, {16, -7}, {176, 66}), Palette::Quiet);
  button.GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = button});
  return button;
}

Button& CloseButton(Parent panel) {
  // Sticks out 16 units to the right of the panel and 20 above it.
  return IconButton(panel, "Close", "close", At(Anchor::TopRight, {16, 20}, {72, 72}), Palette::Quiet);
}

Toggle& Tab(Parent parent, std::string label, Box box, Color lit, float fontSize) {
  Node& node = Group(parent, "Tab", box);
  auto& toggle = node.Add<Toggle>();
  auto& look = node.Add<RaisedLook>(toggle, lit);
  Text& text = Label(look.Face(), std::move(label), Fill(), Type::Strong(fontSize));
  // Colour changes go through the look, so a pressed or disabled tab keeps that appearance when
  // its value changes. `look` and `text` are captured by reference and must stay in place as long
  // as the subscription runs.
  toggle.Value().Subscribe(node, [&look, &text, lit](bool on) {
    look.SetColor(on ? lit : Palette::Dusk);
    text.SetColor(on ? Palette::Ink : Palette::Cream);
  });
  return toggle;
}

Toggle& CheckBox(Parent parent, std::string label, Box box, TextStyle style) {
  Node& node = Group(parent, "CheckBox", box);
  auto& toggle = node.Add<Toggle>();
  Image& frame = Chip(node, At(Anchor::Left, {6, 0}, {48, 48}));
  // The mark is larger than its frame: centred 4 units up and right, it overhangs the top and
  // right edges by 8 and meets the other two exactly.
  Node& mark = Icon(frame, "check", At({4, 4}, {56, 56}), Palette::Coral).GetNode();
  Label(node, std::move(label), Fill({.left = 68}), Type::Left(style));
  toggle.Value().Subscribe(node, [&mark](bool on) { mark.SetActive(on); });
  return toggle;
}

Slider& Meter(Parent parent, Box box, Color color) {
  Node& node = Chip(parent, box, Palette::Indigo).GetNode();
  Image& fill = Plate(Group(node, "Track", Fill(Insets::All(5))), Fill(), color);
  Slider& meter = node.Add<Slider>().SetParts(fill.GetNode(), nullptr);
  meter.SetEnabled(false);
  node.Add<CanvasGroup>().SetBlocksRaycasts(false);
  return meter;
}

InputField& TextField(Parent parent, std::string name, std::string placeholder, Box box) {
  Node& node = Chip(parent, box).GetNode();
  node.SetName(std::move(name));
  const Box line = Fill(Insets::Sides(20, 6));
  // The hint and the typed text share one box and alignment, so they begin at the same left edge
  // despite their different sizes.
  Text& hint = Label(node, std::move(placeholder), line, Type::Left(Type::Body(26, Color::Hex(0x7A7390))));
  return node.Add<InputField>().SetParts(Label(node, "", line, Type::Left(Type::Body(34))), hint.GetNode());
}

DialogParts Dialog(Node& node, Color color) {
  Surface(node, "panel", 34, color).SetRaycastTarget(true);
  Surface(Group(node, "Trim", Fill(Insets::All(13))), "trim", 22, Palette::Amber);
  const DialogParts parts{Group(node, "Body"), Row(node, BottomBand(0, 34), DialogButtonSpacing)};
  parts.buttons.SetName("Buttons");
  // FitDialog looks for "Buttons", so the row must be renamed before this call. With no body and
  // no buttons yet, the frame takes the minimum of 700 by 330.
  FitDialog(node, {});
  return parts;
}

// Measures the buttons present now, so call it again after adding or resizing any. A body of 640
// by 200 over two standard buttons gives 640 + 96 + 2 = 738 by 200 + 44 + 136 + 2 = 382. The
// frame's anchors should coincide, or sizeDelta is added to the parent's size.
void FitDialog(Node& frame, Vec2 bodySize) {
  Node& buttons = *Ref<Node>(frame.Find("Buttons"));
  const Vec2 row = MeasureButtons(buttons);
  buttons.SetHeight(row.y);
  Insets margins = DialogMargins;
  margins.bottom += row.y;
  Fill(margins).ApplyTo(*Ref<Node>(frame.Find("Body")));

  // A little slack, so that rounding never shrinks a text that was measured to fit.
  const Vec2 size{std::max(bodySize.x, row.x) + margins.left + margins.right + 2,
                  bodySize.y + margins.top + margins.bottom + 2};
  // The upper limits fit the smallest canvas, 1136 by 640. A larger body gets only what the
  // margins leave: at most 984 by 420 with one row of standard buttons.
  frame.SetSizeDelta({std::clamp(size.x, 700.f, 1080.f), std::clamp(size.y, 330.f, 600.f)});
}

// The size is set on the node because MeasureButtons reads it from there. The label starts empty
// and can be reached through LabelOf.
Button& DialogButton(Node& node) {
  Button& button = Dress(node.SetSizeDelta(DialogButtonSize));
  Label(FaceOf(button), "", Fill(Insets::Sides(6, 0)), Type::Strong());
  return button;
}

}  // namespace KELMO_APP::UI::Kit
