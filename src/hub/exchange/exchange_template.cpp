/*
 * Builds the nodes of the prize stall and hands them to the classes that drive them. The scene's
 * Build makes the row of prizes, the counter with the points and the windows, and stores each in
 * the scene. The cards are not made here but later, one for each prize, when the row's handler
 * instantiates them. Once they are all there, Arrange centres a short row.
 */
#include "common/header/scene_header_parts.h"
#include "hub/exchange/point_prize_exchange_scene_material.h"

namespace KELMO_APP::Scene::PointPrizeExchange {
namespace {

// The height also sets the band that holds the row in the scene's Build.
constexpr Vec2 CardSize{320, 384};
// Arrange starts from this padding again when it works out the margin.
constexpr Insets ShelfPadding = Insets::Sides(20, 0);

}  // namespace

EventPrizeItemPanel& EventPrizeItemPanel::Build(Node& node) {
  auto& panel = node.SetSizeDelta(CardSize).Add<EventPrizeItemPanel>();
  panel._button = Kit::PlainButton(node, node.Name(), Fill());
  Node& card = Kit::Panel(*panel._button, Fill({.top = 24})).GetNode();
  panel._icon = Kit::Group(card, "Icon", At(Anchor::Top, {0, -56}, {160, 160})).Add<Image>().SetPreserveAspect(true);
  Kit::Picture(*panel._button, "Hub/stall/awning", At(Anchor::Top, {}, {}));
  panel._type = Kit::Label(*panel._button, "", TopBand(40, 8, 24), Type::Outlined(28));

  // The name and the title picture share this box, as only one of them shows at a time.
  const Box caption = BottomBand(44, 94, 16);
  panel._name = Kit::Label(card, "", caption, Type::Strong(26));
  panel._title = Kit::Group(card, "Title", caption).SetActive(false).Add<Image>().SetPreserveAspect(true);

  // The tag alone shows whether the prize is within reach: the prize itself stays bright, as something to aim for.
  Image& tag = Kit::Chip(card, BottomBand(68, 20, 10));
  // Whatever SetIsExchanged decides for the button reaches the tag this way, so the panel need not
  // set a colour itself.
  panel._button->StateChanged().Subscribe(tag, [&tag](Selectable::State state) {
    tag.SetColor(state == Selectable::State::Disabled ? Palette::Quiet : Palette::Amber);
  });
  panel._tag = tag.GetNode();
  panel._pointText = Kit::Label(tag, "", Fill({2, 6, 56, 6}), Type::Right(Type::Strong(26)));
  // The limit stays on one line, and shrinks a little to fit the tag.
  panel._dateText = Kit::Label(tag, "", Fill(Insets::Sides(6, 4)), Type::Strong(20));
  // The wording is fixed, so the panel keeps only the node and switches it on or off. The price,
  // the limit and this label all lie on the same tag, and Create shows at most one of them.
  panel._sale = Kit::Label(tag, "期限ぎれ", Fill(), Type::Strong(26)).GetNode();
  return panel;
}

EventPrizeItemHandler& EventPrizeItemHandler::Build(Node& node) {
  auto& handler = node.Add<EventPrizeItemHandler>();
  const LayoutOptions row{.axis = Axis::Horizontal, .spacing = 20, .padding = ShelfPadding, .align = Anchor::Left};
  handler._parent = Kit::Scroll(node, Fill(), row).Content()->Get<LayoutGroup>();
  return handler;
}

void EventPrizeItemHandler::Arrange() {
  // Lays out the cards just added, so that the width read below includes them.
  _parent->Rebuild();
  LayoutOptions row = _parent->Options();
  // Two cards take 20 + 320 + 20 + 320 + 20 = 700. In a view 1000 wide the margin is 150 and the
  // padding 170 on each side, which fills the view exactly. A row wider than the view gets no
  // margin. The sum counts on the plain padding still being in place, so this is meant to run
  // once, after the last card.
  const float margin = std::max(0.f, GetNode().Size().x - _parent->GetNode().Size().x) / 2;
  row.padding = Insets::Sides(ShelfPadding.left + margin, 0);
  _parent->SetOptions(row);
}

EventWebViewWindow& EventWebViewWindow::Build(Node& node) {
  auto& window = node.Add<EventWebViewWindow>();
  window.BuildFrame({24, 50, 24, 24}, 0);
  window._title->SetText("景品リスト");
  return window;
}

PointPrizeExchangeSceneMaterial& PointPrizeExchangeSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<PointPrizeExchangeSceneMaterial>();
  scene._backgroundHandler = Background::Event::BackgroundHandler::Build(node, 1);

  Node& canvas = Kit::SceneCanvas(node, "UI");
  SceneHeaderParts::Build(canvas, "景品交換");
  // The listeners hold the scene by reference, so the buttons must not outlive it.
  Kit::BackButton(canvas).AddListener([&scene] { scene.OnClickClose(); });
  Kit::MenuButton(canvas, "メニュー", "menu", At(Anchor::TopLeft, {204, -7}, {176, 66}), Palette::Quiet)
      .AddListener([&scene] { scene.OnClickGlobalMenu(); });
  // Anchored to the middle of the screen, the stall has a fixed height of 208 + 296 = 504, of
  // which the cards take 384.
  Node& stall = Kit::Group(canvas, "Stall", Fill({0, 0.5f}, {1, 0.5f}, {0, -208, 0, -296}));
  scene._itemHandler = EventPrizeItemHandler::Build(Kit::Group(stall, "Prizes", TopBand(CardSize.y)));

  Node& counter = Kit::Row(stall, BottomBand(84, 6), 24);
  Image& purse = Kit::Chip(counter, At({}, {450, 80}), Palette::Cream);
  Kit::Label(purse, "所持ポイント", At(Anchor::Left, {18, 0}, {164, 60}), Type::Strong(26));
  scene._pointDisplay =
      EventPointDisplay::Build(Kit::Group(purse, "Points", At(Anchor::Right, {-10, 0}, EventPointDisplay::Size)));
  Kit::MenuButton(counter, "景品リスト", "document", At({}, {270, 80}), Palette::Teal).AddListener([&scene] {
    scene.OnClickPrizeList();
  });

  // Above the event's foreground pictures.
  Node& windows = Kit::SceneCanvas(node, "Windows", AttributeFlag::UI, 2);
  scene._eventWebViewWindow = EventWebViewWindow::Build(windows.AddChild("WebView"));
  // Built before the download handler, whose constructor takes it by reference and keeps it.
  auto& downloader = Common::PrizeDownloader::Build(windows.AddChild("Downloader"));
  scene._downloadHandler = node.Add<EventPrizeDownloadHandler>(downloader);
  return scene;
}

}  // namespace KELMO_APP::Scene::PointPrizeExchange
