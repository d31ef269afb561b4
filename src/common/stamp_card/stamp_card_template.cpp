/*
 * Builds the node trees of the stamp card window, its pages, slots, footer and arrows, and plays
 * the clips for a landing stamp and the clear banner. The window's `Build` makes the lasting frame
 * with an empty slider; `StampCardPanel::Build` is run later for each page. Each `Build` stores
 * references in its component, and the other methods animate or toggle the nodes through them.
 */
#include "common/stamp_card/stamp_card_window.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::Common::StampCard {
namespace {

constexpr Box CardBox = At({0, 36}, {840, 456});
constexpr Vec2 SlotArea{740, 276};
constexpr float SlotSize = 132;
constexpr std::array PageColors{Palette::Coral, Palette::Teal, Palette::Plum, Palette::Leaf};

Image& Art(Kit::Parent parent, std::string_view name, Box box) {
  return Kit::Picture(parent, fmt::format("Common/stamp/{}", name), box);
}

/// Rows of five, or more when there are many slots, as large as fits.
std::vector<Ref<StampIcon>> AddSlots(Node& area, int count) {
  std::vector<Ref<StampIcon>> icons;
  // Up to 15 slots use at most 5 columns, more use 10; 3 slots make 3 columns.
  const int columns = std::min(count, count <= 15 ? 5 : 10);
  for (int i = 0; i < count; ++i) {
    // Rounds up: 12 slots in 5 columns give (12 + 4) / 5 = 3 rows. It stays inside the loop
    // because an empty page has 0 columns, and dividing by that would fail.
    const int rows = (count + columns - 1) / columns;
    const int row = i / columns;
    const Vec2 cell{SlotArea.x / columns, SlotArea.y / rows};
    // Centres the grid on the area. For 10 slots a cell is 148 by 138, so the first slot sits at x
    // = -2 * 148 = -296 and y = 0.5 * 138 = 69.
    const Vec2 place{(i % columns - (columns - 1) / 2.f) * cell.x, ((rows - 1) / 2.f - row) * cell.y};
    Node& slot = Kit::Group(area, "Slot", At(place, {SlotSize, SlotSize}));
    // The slot keeps its nominal size and is scaled to its cell with a small gap. 60 slots have
    // cells of 74 by 46 and scale to 46 / 136, about 0.34; 5 slots would reach 1.09 and are held
    // at 1.08.
    slot.SetScale(std::min(1.08f, std::min(cell.x, cell.y) / (SlotSize + 4)));
    icons.emplace_back(StampIcon::Build(slot, i + 1, i + 1 == count));
  }
  return icons;
}

Node& LockedCover(Node& card) {
  // Has the same centre as the slot group and is a little larger than `SlotArea`, so it covers the
  // whole grid. A change to the slot area needs one here too.
  Node& cover = Kit::Plate(card, At({0, -10}, {780, 284}), Palette::Night.WithAlpha(0.86f)).GetNode();
  Kit::Icon(cover, "lock", At({0, 44}, {104, 104}), Palette::Gold);
  Kit::Label(cover, "まえのカードをうめると ひらくよ", At({0, -60}, {700, 50}), Type::Strong(32, Palette::Cream));
  return cover;
}

/// A slanted seal over the card's top right corner, which leaves the stamps in view.
Node& Seal(Node& card, std::string text, Color color) {
  Image& seal = Art(card, "seal", At(Anchor::TopRight, {26, 50}, {164, 164}));
  Node& node = seal.SetColor(color).GetNode();
  // The centre of a 164 square whose top right corner is at {26, 50} lies at {26 - 82, 50 - 82},
  // which is {-56, -32}. The seal can so turn about its middle without leaving its place. A new
  // size needs a new position.
  node.SetPivot(Anchor::Center).SetPosition({-56, -32}).SetRotation(-10);
  Kit::Label(node, std::move(text), Fill(Insets::All(30)), Type::Strong(28));
  return node;
}

}  // namespace

StampIcon& StampIcon::Build(Node& node, int number, bool isGoal) {
  auto& icon = node.Add<StampIcon>();
  Art(node, "slot", Fill());
  if (isGoal) {
    Art(node, "gift", Fill(Insets::All(22)));
  } else {
    Kit::Label(node, std::to_string(number), Fill(), Type::Strong(48, Color::Hex(0xA9854F)));
  }
  icon._stamp = Art(node, "mark", Fill());
  // No two are pressed at quite the same angle.
  icon._stamp->GetNode().SetRotation(static_cast<float>(number * 37 % 36 - 18 + number % 2 * 22));
  icon._splash = Art(node, "splash", Fill());
  icon._splash->SetAlpha(0);
  return icon;
}

Task<> StampIcon::StartAnimation(Action onImpact) {
  // The stamp starts at over three times its size, so its slot has to be drawn above its
  // neighbours.
  GetNode().SetAsLastSibling();
  Node& stamp = _stamp->SetAlpha(0).GetNode().SetScale(3.2f).SetActive(true);
  // Runs beside the drop with the same delay, and is done at 0.35 s, before the stamp lands at
  // 0.43 s.
  FadeTo(*_stamp, 1, 0.2f).SetDelay(0.15f);
  // The stamp lands a little too small, and the last step lets it spring back to 1. Awaiting the
  // drop is what ties `onImpact` to the landing.
  co_await ScaleTo(stamp, 0.88f, 0.28f).SetDelay(0.15f).SetEase(Ease::InCubic);
  onImpact();
  ScaleTo(_splash->SetAlpha(1).GetNode(), 2.1f, 0.4f);
  FadeTo(*_splash, 0, 0.4f).SetEase(Ease::InQuad);
  co_await ScaleTo(stamp, 1, 0.3f).SetEase(Ease::OutBack);
}

StampCardPanel& StampCardPanel::Build(Node& node, int page, const StampCardParameter::Card& card, bool isComplete,
                                      StampSound& sound) {
  auto& panel = node.Stretch().Add<StampCardPanel>();
  panel._isComplete = isComplete;
  panel._sound = sound;

  // The colours repeat: the fifth page has the first one's.
  const Color color = PageColors[page % PageColors.size()];
  Node& paper = Kit::Panel(node, CardBox, color).GetNode();
  Kit::Pattern(paper, "hemp", Fill(Insets::All(12)), Color::White().WithAlpha(0.35f));
  Kit::Chip(paper, Fill(Insets::All(20)), Palette::Cream);
  Kit::Ribbon(paper, fmt::format("スタンプカード {}まいめ", page + 1), 500, Palette::Crimson);
  Kit::Label(paper, card.Flavor, TopBand(44, 44, 150), Type::Strong(28, Palette::Wood));
  // A count above `MaxSlots` is cut to it, and a negative one gives a page without slots.
  panel._icons = AddSlots(Kit::Group(paper, "Slots", At({0, -10}, SlotArea)), std::clamp(card.MaxCount, 0, MaxSlots));

  Node& foot = Kit::Plate(paper, BottomBand(42, 30, 32)).GetNode();
  Kit::Label(foot, "ぜんぶうめて 特典楽曲をゲット！", At(Anchor::Left, {16, 0}, {380, 40}), Type::Left(Type::Body(22)));
  Text& date =
      Kit::Label(foot, "", At(Anchor::Right, {-16, 0}, {350, 40}), Type::Right(Type::Strong(22, Palette::Crimson)));
  panel._expiration = foot.Add<Expiration>(date);
  // The order must follow `LockType`, since `Initialize` picks a cover by its index: lock, clear,
  // reward taken.
  panel._covers = {LockedCover(paper), Seal(paper, "クリア！", Palette::Gold),
                   Seal(paper, "特典\nゲット済", Palette::Leaf)};

  Node& clear = Kit::Group(node, "Clear");
  // The layer lies over the page, so it must let touches through to what is below.
  panel._clear = clear.Add<CanvasGroup>().SetBlocksRaycasts(false);
  panel._backdrop = Kit::Flat(clear, Fill(), Palette::Night.WithAlpha(0.82f)).GetNode();
  Node& banner = Kit::Group(clear, "Banner", At({0, 44}, {}));
  Node& rays = Art(banner, "rays", At({}, {620, 620})).GetNode();
  RotateBy(rays, -360, 24).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  Art(banner, "gift", At({0, 104}, {170, 170}));
  Kit::Label(banner, isComplete ? "コンプリート！" : "カードクリア！", At({0, -26}, {760, 110}),
             Type::Outlined(88, Palette::Gold));
  Kit::Label(banner, "選曲画面で 特典楽曲をえらぼう", At({0, -116}, {760, 50}), Type::Outlined(34));
  // The clear clip grows the banner from this size; the last card's stands at its full size.
  panel._banner = banner.SetScale(isComplete ? 1 : 0.6f);
  return panel;
}

Tween StampCardPanel::PopBanner() {
  // The pause at the end holds the finished banner, and whoever awaits the clip, for another 0.6
  // s.
  return Sequence(*this).Append(ScaleTo(*_banner, 1, 0.45f).SetEase(Ease::OutBack)).AppendInterval(0.6f);
}

void FooterInputUserInterfaceBase::OnAttach() {
  At({0, -256}, {1100, 80}).ApplyTo(GetNode());
  GetNode().Add<LayoutGroup>(LayoutOptions{.axis = Axis::Horizontal, .spacing = 14, .align = Anchor::Center});
  // Being added first makes this `Item(0)`, which the close button's back key, action and enabling
  // rely on. A derived footer has to add its own elements after it.
  AddElement("とじる", "close", Palette::Quiet);
}

void FooterInputUserInterfaceBase::AddElement(std::string label, std::string icon, Color color) {
  // The label, icon and colour are copied, because the template runs only in `CreateElements`,
  // after this call has returned. Until then the element has no button.
  _elements.push_back({[=](Node& node) -> Button& {
    Button& button = Kit::Dress(node.SetSizeDelta({258, 78}), color);
    Kit::Icon(Kit::FaceOf(button), icon, At(Anchor::Left, {2, 0}, {42, 42}));
    Kit::Label(Kit::FaceOf(button), label, Fill({46, 0, 4, 0}), Type::Strong(28));
    return button;
  }});
}

SlideInputUserInterface& SlideInputUserInterface::Build(Node& node, StampCardSlider& slider) {
  auto& input = node.Add<SlideInputUserInterface>();
  input._slider = slider;
  // The swipe area reaches 568 to each side and the arrows only 532, so it lies under both. It is
  // made first to leave the arrows on top.
  input._flick = Kit::Group(node, "Flick", At({}, {1136, 520})).Add<UI::Flick::Flick>();
  input._leftButton = Kit::IconButton(node, "PreviousCard", "left", At({-490, 36}, {84, 120}));
  input._rightButton = Kit::IconButton(node, "NextCard", "right", At({490, 36}, {84, 120}));
  return input;
}

StampCardWindow& StampCardWindow::Build(Node& node) {
  auto& window = node.Stretch().SetActive(false).Add<StampCardWindow>();
  window._canvasGroup = node.Add<CanvasGroup>();
  window._sound = node.Add<StampSound>();
  Kit::Blackout(node);

  Node& contents = Kit::Group(node, "Contents");
  window._contents = contents;
  window._slider = Kit::Group(contents, "Cards").Add<StampCardSlider>();
  Node& empty = Kit::Window(contents, "スタンプカード", At({0, 36}, {840, 260}));
  Kit::Label(empty, "スタンプカード情報を取得できませんでした。", Fill(Insets::All(40)), Type::Body(32));
  window._emptyNotice = empty;
  window._slideInput = SlideInputUserInterface::Build(Kit::Group(contents, "Slide"), *window._slider);
  // Hangs on the window itself and not on `Contents`, so it stays above the footer, which is added
  // to `Contents` later.
  window._description = InformationWindow::Build(node.AddChild("Description"), false);
  return window;
}

}  // namespace KELMO_APP::Scene::Common::StampCard
