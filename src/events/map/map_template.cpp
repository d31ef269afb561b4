/*
 * Builds the node trees of the map scene, its stage panels and its lock dialog, and wires their
 * buttons to the components. The scene's Build comes last in the chain: it makes the canvases,
 * then the shared sound player, details window and downloader are handed to the parts that use
 * them. Callbacks capture components by reference, which works because these live on nodes and not
 * in the Build functions. Texts and pictures that depend on an event stay empty here until the
 * components are given data.
 */
#include "events/map/binary_tree_melody_select_scene_material.h"
#include "events/map/event_melody_lock_dialog.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {
namespace {

/// The scene's canvases, from back to front.
enum CanvasOrder { MapOrder, FrontOrder, ControlsOrder, WindowsOrder };

constexpr Color Locked = Color::Hex(0x8C8AA8);

Sprite Part(std::string_view name) { return Sprite::Load(fmt::format("Event/parts/{}", name)); }

}  // namespace

EventMelodyItemPanel& EventMelodyItemPanel::Build(Node& node, Vec2 size) {
  auto& panel = node.Place(Anchor::Left, {}, size).Add<EventMelodyItemPanel>();
  // The face is a child of its own, so that a press does not shrink the stages that follow.
  panel._button = Kit::PlainButton(node, "Face", Fill());
  Node& face = panel._button->GetNode();

  panel._surface = Kit::Group(face, "Surface").Add<Image>().SetSliced(Insets::All(40));
  // Inactive from the start, so no blank picture covers the panel before there is a title.
  panel._image = face.AddChild("Title").SetActive(false).Add<Image>();

  panel._lock = Kit::Icon(face, "lock", At(Anchor::TopRight, {38, 42}, {96, 96}), Palette::Quiet).GetNode();
  return panel;
}

// Reads _data, so the panel needs its stage first. Difficulty 0 has a surface of its own and the
// others share one. A locked title is moved 45% towards white to stay readable: its red goes from
// 140 to about 192.
void EventMelodyItemPanel::ShowState() {
  const Color tint = IsOpen() ? Color::White() : Locked;
  _surface->SetSprite(Part(_data->EventDifficulty == 0 ? "stage_0" : "stage_1")).SetColor(tint);
  _image->SetColor(Lerp(tint, Color::White(), 0.45f));
  _lock->SetActive(!IsOpen());
}

LineCreator& LineCreator::Build(Node& node) {
  auto& line = node.Stretch().Add<LineCreator>();
  line._sprites = {Part("line_closed"), Part("line_open")};
  Node* holder = &node;
  for (Ref<Image>& segment : line._line) {
    // The holder moves down with each pass, so a segment is the child of the one before it and not
    // its sibling. Moving one segment therefore carries the later ones along.
    holder = &holder->AddChild("Segment");
    segment = holder->Add<Image>();
  }
  return line;
}

ContentsScaler& ContentsScaler::Build(ScrollView& scroll, Button& zoomButton) {
  auto& scaler = scroll.GetNode().Add<ContentsScaler>();
  scaler._scroll = scroll;
  scaler._margins = {90, 210};
  Image& lens = Kit::Picture(Kit::FaceOf(zoomButton), "Event/parts/zoom_out", At({}, {48, 48}));
  // The icon shows what the next press will do: zoom in while the whole tree is visible, zoom out
  // otherwise.
  scaler._isZoomOut.Subscribe(lens, [&lens](bool isOut) { lens.SetSprite(Part(isOut ? "zoom_in" : "zoom_out")); });
  zoomButton.AddListener([&scaler] { scaler.Zoom(); });
  return scaler;
}

Blackout& Blackout::Build(Node& node) {
  auto& blackout = node.Add<Blackout>();
  Image& cover = Kit::Flat(node, Fill(), Color::Hex(0x000000));
  // As a raycast target the cover takes the taps meant for what lies beneath it. It starts
  // inactive so that it neither darkens the scene nor blocks input.
  blackout._canvasGroup = cover.SetRaycastTarget(true).GetNode().SetActive(false).Add<CanvasGroup>();
  return blackout;
}

BinaryTreeItemHandler& BinaryTreeItemHandler::Build(Node& node, Node& controls,
                                                    Details::EventMelodyDetailsPanel& details,
                                                    EventMelodyDownloader& downloader) {
  auto& tree = node.Add<BinaryTreeItemHandler>();
  tree._detailsPanel = details;
  tree._melodyDownloader = downloader;
  // The world is what the scroll view moves, and the tree sits inside it with room around. Both
  // have no size until UpdateContentsSize sets one.
  tree._worldPanel = Kit::Group(node, "World", At(Anchor::Left, {}, {}));
  tree._contentPanel = Kit::Group(*tree._worldPanel, "Tree", At(Anchor::Left, {}, {}));
  tree._scrollRect = node.Add<ScrollView>().SetContent(tree._worldPanel);

  // The button goes on the controls, outside the scrolled world, so it stays put while the map
  // moves.
  Button& zoom = Kit::Dress(Kit::Group(controls, "Zoom", At(Anchor::BottomLeft, {16, 14}, {80, 76})), Palette::Quiet);
  tree._scaler = ContentsScaler::Build(*tree._scrollRect, zoom);
  return tree;
}

Dialog::EventMelodyLockDialog& Dialog::EventMelodyLockDialog::Build(Node& node) {
  auto& dialog = node.Add<EventMelodyLockDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  dialog._title = Kit::Ribbon(node, "");
  Node& column = Kit::Column(parts.body, Fill(), 10, Anchor::Center);
  dialog._column = column;

  // Makes a framed row and returns the frame with its label, so that FrameText can hide both at
  // once.
  const auto row = [&](Color color, TextStyle style) -> FrameText {
    Image& frame = Kit::Chip(column, At({}, {560, 68}), color);
    return {frame.GetNode(), Kit::Label(frame, "", Fill(Insets::Sides(20, 6)), style)};
  };
  dialog._message = Kit::Label(column, "", At({}, {640, 60}), Type::Body(34));
  for (FrameText& name : dialog._names) name = row(Palette::Indigo, Type::Strong(36, Palette::Cream));
  // The heading has no frame and is kept apart from its row, so Initialize has to switch the two
  // together.
  dialog._clearTargetTitle =
      Kit::Label(column, "クリア条件", At({}, {560, 36}), Type::Strong(26, Palette::Crimson)).GetNode();
  dialog._clearTarget = row(Color::White(), Type::Strong(32));

  dialog._closeButton = Kit::TextButton(parts.buttons, "", At({}, Kit::DialogButtonSize), Palette::Quiet, 36);
  // The back key clicks the button instead of calling Close, so the sound is played as well.
  dialog.SetBackKeyAction([&dialog] { dialog._closeButton->Click(); });
  return dialog;
}

void Dialog::EventMelodyLockDialog::Arrange() {
  float height = 0;
  // An active row counts its height plus the gap of 10, a hidden one nothing. The message, one
  // name, the heading and the target give 70 + 78 + 46 + 78 = 272.
  for (const auto& row : _column->Children()) height += row->IsActive() ? row->Size().y + 10 : 0;
  Kit::FitDialog(GetNode(), {640, height});
}

BinaryTreeMelodySelectSceneMaterial& BinaryTreeMelodySelectSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<BinaryTreeMelodySelectSceneMaterial>();
  scene._soundPlayer = node.Add<Sound::EventSoundPlayer>();
  // FrontOrder lies between the map and the controls.
  scene._backgroundHandler = UI::Background::Event::BackgroundHandler::Build(node, FrontOrder);
  Node& map = Kit::SceneCanvas(node, "Map", AttributeFlag::UI, MapOrder);
  Node& controls = Kit::SceneCanvas(node, "Controls", AttributeFlag::UI, ControlsOrder);
  Node& windows = Kit::SceneCanvas(node, "Windows", AttributeFlag::UI, WindowsOrder);

  Kit::BackButton(controls).AddListener([&scene] { scene.OnClickClose(); });
  // Kept in a variable because the clear display built below needs the same button.
  Button& trophy =
      Kit::IconButton(controls, "Trophy", "trophy", At(Anchor::TopRight, {-364, -7}, {76, 66}), Palette::Gold);
  trophy.AddListener([&scene] { scene.OnClickAllStageClear(); });
  scene._pointText = EventPointDisplay::Build(
      Kit::Group(controls, "Points", At(Anchor::TopRight, {-103, -9}, EventPointDisplay::Size)));
  Kit::IconButton(controls, "Help", "help", At(Anchor::TopRight, {-16, -7}, {76, 66}), Palette::Quiet)
      .AddListener([&scene] { scene.OnClickHelp(); });
  Kit::MenuButton(controls, "メニュー", "menu", At(Anchor::TopLeft, {381, -7}, {200, 66}), Palette::Quiet)
      .AddListener([&scene] { scene.OnClickGlobalMenu(); });
  scene._showAd = ShowAd::EventShowAd::Build(controls, At(Anchor::BottomLeft, {106, 14}, {256, 76}));
  Kit::MenuButton(controls, "景品交換", "gift", At(Anchor::BottomRight, {-16, 14}, {230, 76})).AddListener([&scene] {
    scene.OnClickEventPrize();
  });

  // Made before the tree, which keeps a reference to it. It also needs the sound player created
  // above.
  auto& details = Details::EventMelodyDetailsPanel::Build(Kit::Group(windows, "Details"), *scene._soundPlayer);
  scene._eventClearShare = EventClear::EventClearShare::Build(Kit::Group(windows, "AllClear"), trophy);
  scene._description = Tutorial::TutorialWindow::Build(Kit::Group(windows, "Tutorial"));
  scene._eventDifficultySelect = EventDifficultySelect::Build(Kit::Group(windows, "Chooser"));
  scene._eventDifficultySelect->AddOpenButton(controls, At(Anchor::TopLeft, {203, -7}, {164, 66}));
  // The chooser reports an index, which OnSelectDifficulty stores as an id before the tree is
  // rebuilt.
  scene._eventDifficultySelect->SelectDifficultyObservable().Subscribe(
      scene, [&scene](int index) { scene.OnSelectDifficulty(index); });
  // Added after the four window groups, so that the cover lies over them, and on the frontmost
  // canvas, so that it also hides the map and the controls during a change of difficulty.
  scene._blackout = Blackout::Build(Kit::Group(windows, "Cover"));
  scene._melodyDownloader = Instantiate(EventMelodyDownloaderTemplate, windows, "Downloader");
  // Built last, since it takes the controls, the details window and the downloader, which must all
  // exist by now.
  scene._itemHandler =
      BinaryTreeItemHandler::Build(Kit::Group(map, "Stages"), controls, details, *scene._melodyDownloader);
  return scene;
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
