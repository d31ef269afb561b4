/*
 * Builds the node tree of the hub in code and wires its buttons to the scene, the panels and the
 * alarm. MyPageSceneMaterial::Build makes the room and the preview first, then the menu, and last
 * the panels, which need the preview, the prize handler and the alarm as arguments. Each Build
 * adds its component to the given node, fills in that component's references and returns it.
 * Panels and the alarm start inactive and are shown later by switching their nodes on.
 */
#include "common/header/scene_header_parts.h"
#include "common/prize/prize_kind.h"
#include "framework/input/back_key.h"
#include "hub/my_page/my_page_scene_material.h"

namespace KELMO_APP::Scene::MyPage {
namespace {

/// The right half of the room, which the menu and the panels take in turn.
constexpr Box Side = At({276, -6}, {548, 500});
constexpr Box PanelButton = At(Anchor::Bottom, {0, 24}, {280, 76});
constexpr float RowHeight = 88;

Node& Prop(Kit::Parent parent, std::string_view name, Box box) {
  return Kit::Picture(parent, fmt::format("Hub/room/{}", name), box).GetNode();
}

/// Rocks a node to and fro about its pivot.
void Sway(Node& node, float degrees, float seconds) {
  // The angle runs from minus to plus the given degrees, then back. One full cycle therefore takes
  // twice the given seconds: 1.3 means 2.6 there and back.
  Animate(node, -degrees, degrees, seconds, [&node](float angle) { node.SetRotation(angle); })
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void AddLanterns(Node& canvas) {
  constexpr std::array colors{"lantern_amber", "lantern_coral"};
  // Thirteen lanterns stand 112 apart, from x = -672 to 672, with the middle one at 0.
  for (int i = -6; i <= 6; ++i) {
    const Box box = At(Anchor::Top, {112.f * i, 4 - Kit::HeaderHeight}, {});
    // The absolute value matters because -1 % 2 is -1 in C++, which is no valid index. Swing times
    // cycle through 1.3, 1.41, 1.52 and 1.63 seconds so that neighbours drift out of step: i = -6
    // gives 1.3 and i = 0 gives 1.52.
    Sway(Prop(canvas, colors[std::abs(i) % 2], box), 4, 1.3f + 0.11f * ((i + 6) % 4));
  }
}

/// A veranda, open to the backdrop so that a theme shows.
void Furnish(Node& room) {
  // At 1680 the floor is wider than the room's 1136 and runs 272 past it on each side.
  Kit::Group(room, "Floor", At({0, -348}, {1680, 400})).Add<Image>(Sprite::Load("Hub/room/floor")).SetTiled();
  Prop(room, "screen", At({-286, 6}, {}));
  Prop(room, "cushion", At({-286, -214}, {}));
  Prop(room, "pinwheel_pot", At(Anchor::Bottom, {-62, 66}, {}));
  Node& wheel = Prop(room, "pinwheel", At({-62, -62}, {}));
  // Linear easing keeps the speed constant, so no pause shows where one turn ends and the next
  // begins.
  RotateBy(wheel, -360, 3).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  Prop(room, "goldfish", At(Anchor::Bottom, {-76, 14}, {}));
  Sway(Prop(room, "daruma", At(Anchor::Bottom, {-504, 26}, {})), 7, 0.8f);
}

Button& ChoiceCard(Node& row, std::string label, PrizeType type, Color color) {
  // The label first names the node and is moved only into the text below, so the order of these
  // uses matters.
  Button& card = Kit::Dress(Kit::Group(row, label, At({}, {164, 208})), color);
  Kit::Group(Kit::FaceOf(card), "Icon", At(Anchor::Top, {0, -14}, {122, 122}))
      .Add<Image>(Common::PrizeKind::GetIcon(type));
  Kit::Label(Kit::FaceOf(card), std::move(label), BottomBand(48, 6), Type::Strong(30));
  return card;
}

Button& WideButton(Node& column, std::string label, std::string_view picture, Color color) {
  Button& button = Kit::Dress(Kit::Group(column, label, At({}, {516, 108})), color);
  Prop(Kit::FaceOf(button), picture, At(Anchor::Left, {22, 0}, {84, 84}));
  // The picture ends at 22 + 84 = 106 from the left, so the inset of 110 keeps the text clear of
  // it.
  Kit::Label(Kit::FaceOf(button), std::move(label), Fill({110, 0, 30, 0}), Type::Strong(38));
  return button;
}

Node& PanelNode(Node& parent, std::string name, Box box) {
  // PanelBase::IsOpen reads the node's active state, so a panel left active here would count as
  // open from the start.
  Node& node = Kit::Group(parent, std::move(name), box).SetActive(false);
  Kit::Panel(node, Fill());
  return node;
}

// Builds the dial shared by the alarm and both timer panels. The digits start empty, and the owner
// of the returned display has to fill them in.
Timer::TimeDisplay AddClockFace(Node& parent, float y) {
  constexpr TextStyle digits = Type::Strong(88, Palette::Gold);
  Image& face = Kit::Chip(parent, At({0, y}, {380, 124}), Palette::Night);
  // The colon covers x from -20 to 20, the hours -160 to -20 and the minutes 20 to 160. The fixed
  // boxes keep the digits from shifting as they change.
  Kit::Label(face, ":", At({0, 8}, {40, 110}), digits);
  return {Kit::Label(face, "", At({-90, 2}, {140, 110}), digits),
          Kit::Label(face, "", At({90, 2}, {140, 110}), digits)};
}

}  // namespace

SelectItemHandler& SelectItemHandler::Build(Node& node) {
  auto& preview = node.Add<SelectItemHandler>();
  const Box figure = At(Anchor::Bottom, {}, MenuCharacter::Size * 1.62f);
  // The character and the easel stand in the same place. The easel starts hidden, and SetItem then
  // shows one or the other.
  preview._performanceCharacterHandler = MenuCharacter::Build(Kit::Group(node, "Character", figure));
  preview._easel = Prop(node, "easel", At(Anchor::Bottom, {}, {})).SetActive(false);
  preview._thumbnail = Kit::Group(*preview._easel, "Thumbnail", At({0, 24}, {256, 256})).Add<Image>();
  preview._thumbnail->SetPreserveAspect(true);
  return preview;
}

namespace Prize {

// Makes the parts that both row types share. It must run before a row type adds its own, since
// those are attached to the face of _button. The caller passes the title's box because the two
// types leave different room for it.
void PrizeItemBase::Dress(Box title) {
  _button = Kit::Dress(TopBand(RowHeight, 0, 14).ApplyTo(GetNode()), Color::White());
  Node& face = Kit::FaceOf(*_button);
  _icon = Kit::Group(face, "Icon", At(Anchor::Left, {4, 0}, {62, 62})).Add<Image>().SetPreserveAspect(true);
  _title = Kit::Label(face, "", title, Type::Left(Type::Strong(28)));
}

SelectPrizeItem& SelectPrizeItem::Build(Node& node) {
  auto& item = node.Add<SelectPrizeItem>();
  // The right inset of 64 keeps the title clear of the check mark, which takes 10 + 52 = 62 from
  // that edge.
  item.Dress(Fill({82, 4, 64, 4}));
  Node& face = Kit::FaceOf(*item._button);
  item._selectPanel = Kit::Plate(face, Fill({-3, 3, -3, 3}), Palette::Gold).GetNode();
  // The plate is made after the icon and the title, so it has to be moved to the front of the
  // child order to lie behind them.
  item._selectPanel->SetAsFirstSibling();
  // As a child of the plate, the mark appears and disappears with it.
  Kit::Icon(*item._selectPanel, "check", At(Anchor::Right, {-10, 0}, {52, 52}), Palette::Coral);
  return item;
}

GetPrizeItem& GetPrizeItem::Build(Node& node) {
  auto& item = node.Add<GetPrizeItem>();
  // The title starts 28 from the top instead of 4, which leaves room above it for the line with
  // the kind.
  item.Dress(Fill({82, 28, 64, 4}));
  Node& face = Kit::FaceOf(*item._button);
  item._type = Kit::Label(face, "", Fill({82, 6, 64, 42}), Type::Left(Type::Strong(20, Palette::Crimson)));
  // Both marks use this one box, and ShowMark keeps exactly one of them active.
  const Box mark = At(Anchor::Right, {-6, 0}, {52, 52});
  item._waitingMark = Kit::Icon(face, "download", mark, Palette::Teal).GetNode();
  item._downloadedMark = Kit::Icon(face, "check", mark, Palette::Leaf).GetNode();
  item._downloadedMark->SetName("Downloaded");
  return item;
}

PrizeItemHandler& PrizeItemHandler::Build(Node& node) {
  auto& list = node.Add<PrizeItemHandler>();
  Kit::Plate(node, Fill());
  ScrollView& view = Kit::Scroll(
      node, Fill(), {.axis = Axis::Vertical, .spacing = 8, .padding = Insets::Sides(0, 10), .align = Anchor::Top});
  // The layout group of the scroll content is kept because Create puts the rows under its node and
  // rebuilds it.
  list._content = view.SetMovement(ScrollView::Movement::Clamped).Content()->Get<LayoutGroup>();

  list._emptyNote = Kit::Group(node, "Empty");
  Prop(*list._emptyNote, "gift", At({0, 80}, {}));
  Kit::Label(*list._emptyNote, "まだ景品がありません\nログインボーナスやイベントで\nゲットしよう！",
             At({0, -64}, {460, 130}), Type::Body(28));
  return list;
}

PrizePanel& PrizePanel::Build(Node& node, SelectItemHandler& preview, GetPrizeHandler& receipt) {
  auto& panel = node.Add<PrizePanel>();
  panel._selectItemHandler = preview;
  panel._prizeHandler = receipt;
  // The bottom inset of 112 clears the button, whose top edge lies at 24 + 76 = 100.
  panel._prizeItemHandler = PrizeItemHandler::Build(Kit::Group(node, "List", Fill({22, 22, 22, 112})));
  panel._decision = Kit::TextButton(node, "決定", PanelButton, Palette::Amber, 34)
                        .AddListener([&panel] { panel.OnClickDecision(); })
                        .GetNode();
  // The hint and the button share the foot of the panel. OpenSelect shows the button and OpenGet
  // hides it, showing the hint if there are prizes.
  panel._receiptHint = Kit::Label(node, "景品をタッチして、うけとろう", BottomBand(76, 24, 30)).GetNode();
  return panel;
}

}  // namespace Prize

namespace Timer {

AlarmWindow& AlarmWindow::Build(Node& node) {
  auto& alarm = node.Stretch().SetActive(false).Add<AlarmWindow>();
  Kit::Blackout(node);
  // With a scale of zero the window stays invisible even on an active node, so opening the alarm
  // must also scale it up.
  Node& window = Kit::Window(node, "時間だよ！", At({0, -10}, {620, 500})).SetScale(0);
  alarm._window = window;
  // A swing of 0.07 seconds makes about seven full shakes a second, like a ringing clock.
  Sway(Prop(window, "clock", At({0, 124}, {150, 150})), 12, 0.07f);
  alarm._display = AddClockFace(window, -28);
  Button& stop = Kit::TextButton(window, "ストップ", At(Anchor::Bottom, {0, 36}, {340, 96}), Palette::Coral, 40);
  stop.AddListener([&alarm] { alarm.OnClickStop(); });
  // The back key is tied to the stop button, so it ends the alarm the same way.
  node.Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = stop});
  return alarm;
}

TimerPanel& TimerPanel::Build(Node& node, AlarmWindow& alarm) {
  auto& panel = node.Add<TimerPanel>();
  panel._alarmWindow = alarm;
  Sway(Prop(node, "clock", At({0, 164}, {120, 120})), 6, 0.5f);
  panel._display = AddClockFace(node, 30);
  Kit::Label(node, "この時間になったらお知らせするよ\nこの画面のまま、まっていてね", At({0, -88}, {490, 80}),
             Type::Body(26));
  Kit::TextButton(node, "リセット", PanelButton, Palette::Quiet, 34).AddListener([&panel] { panel.OnClickReset(); });
  return panel;
}

SetTimerPanel& SetTimerPanel::Build(Node& node, AlarmWindow& alarm) {
  auto& panel = node.Add<SetTimerPanel>();
  Kit::Label(node, "なん時にお知らせする？", TopBand(44, 24, 30), Type::Strong(30));
  panel._display = AddClockFace(node, 26);

  const auto addStepper = [&](std::string name, int hours, int minutes) {
    // Exactly one of hours and minutes is non-zero, and its sign gives the direction. (1, 0)
    // becomes an up button at (-90, 134), and (0, -1) a down button at (90, -82). Both rows lie
    // 108 from the dial's centre at y = 26.
    const bool isUp = hours + minutes > 0;
    const Box box = At({hours != 0 ? -90.f : 90.f, isUp ? 134.f : -82.f}, {140, 72});
    // The listener copies hours and minutes because it outlives this call.
    Kit::IconButton(node, std::move(name), isUp ? "up" : "down", box, Palette::Teal)
        .AddListener([&panel, hours, minutes] { panel.Step(hours, minutes); });
  };
  addStepper("AddHour", 1, 0);
  addStepper("SubHour", -1, 0);
  addStepper("AddMinute", 0, 1);
  addStepper("SubMinute", 0, -1);
  Kit::TextButton(node, "決定", PanelButton, Palette::Amber, 34).AddListener([&panel] { panel.OnClickDecision(); });

  // The running timer fills the whole panel and is added last, so that it covers the controls for
  // setting the time.
  panel._timerPanel = TimerPanel::Build(PanelNode(node, "Timer", Fill()), alarm);
  return panel;
}

}  // namespace Timer

MyPageSceneMaterial& MyPageSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<MyPageSceneMaterial>();
  scene._backgroundHandler = BackgroundHandler::Build(node, BackgroundPossession::Type::Menu);

  Node& canvas = Kit::SceneCanvas(node, "UI");
  AddLanterns(canvas);
  // The header takes the top of the canvas, so moving the room down by half its height centres it
  // in what remains.
  Node& room = Kit::Group(canvas, "Room", At({0, -Kit::HeaderHeight / 2}, {1136, 552}));
  Furnish(room);
  auto& preview = SelectItemHandler::Build(Kit::Group(room, "Preview", At(Anchor::Bottom, {-286, 52}, {})));
  // The scene, the preview and the prize handler all share this one character, so a costume
  // equipped after a download shows in the preview.
  scene._performanceCharacterHandler = preview.Character();

  Node& menu = Kit::Column(room, Side, 14, Anchor::Center);
  Node& cards = Kit::Row(menu, At({}, {516, 208}), 12);
  ChoiceCard(cards, "きせかえ", PrizeType::Costume, Palette::Cream).AddListener([&scene] { scene.OnClickCostume(); });
  ChoiceCard(cards, "ケルモ", PrizeType::Skin, Palette::Cream).AddListener([&scene] { scene.OnClickKelmo(); });
  ChoiceCard(cards, "テーマ", PrizeType::Theme, Palette::Cream).AddListener([&scene] { scene.OnClickTheme(); });
  Button& won = WideButton(menu, "ゲットした景品", "gift", Palette::Amber);
  scene._getPrize = won.AddListener([&scene] { scene.OnClickGetPrize(); }).GetNode();
  Button& timer = WideButton(menu, "タイマー", "clock", Palette::Teal);
  // The button stays hidden until the costume subscription in Materialize finds one with an alarm.
  scene._setTimer = timer.AddListener([&scene] { scene.OnClickSetTimer(); }).GetNode().SetActive(false);

  scene._title = SceneHeaderParts::Build(canvas, "").SceneLabel();
  Button& back = Kit::BackButton(canvas).AddListener([&scene] { scene.OnClose(); });

  auto& downloader = Common::PrizeDownloader::Build(canvas.AddChild("Downloader"));
  scene._prizeHandler = node.Add<GetPrizeHandler>(downloader, preview.Character());
  // The alarm hangs on the canvas, not in the room, and must exist before the timer panel that
  // refers to it.
  scene._alarmWindow = Timer::AlarmWindow::Build(canvas.AddChild("Alarm"));
  // The panels take the same box as the menu and are added after it.
  scene._prizePanel = Prize::PrizePanel::Build(PanelNode(room, "Prizes", Side), preview, *scene._prizeHandler);
  scene._setTimerPanel = Timer::SetTimerPanel::Build(PanelNode(room, "SetTimer", Side), *scene._alarmWindow);
  // A claim on the back key serves one press, so each panel brings its own and leaves the scene's for leaving.
  for (const auto& panel : scene.Panels()) {
    panel->GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = back});
  }
  return scene;
}

}  // namespace KELMO_APP::Scene::MyPage
