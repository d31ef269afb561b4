/*
 * Builds the node tree of the song selection scene and hands its components their references. The
 * scene's Build makes the list provider and the sound player first, since the song list and the
 * pop-up take them, then one canvas for the side column, songs and header and another for windows.
 * Badges and the empty-list panel start hidden and are switched through stored references.
 * ShowBanners and ShowFilter later redraw their parts from the current events and filter.
 */
#include "select/popup/melody_select_difficulty_selection_panel.h"
#include "select/scene/melody_select_scene_material.h"
#include "select/scores/score_handler.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

/// The column at the left, with the filters, the scores and the character.
constexpr float SideWidth = 316;
constexpr Vec2 MenuButtonSize{110, 74};
constexpr Vec2 BannerSize{213, 64};
constexpr float BannerSpacing = 12;
constexpr Color FilterOffColor = Color::Hex(0xA4A9C9);

Button& HeaderButton(Node& row, std::string label, std::string_view icon, Color color) {
  return Kit::MenuButton(row, std::move(label), icon, At({}, MenuButtonSize), color);
}

Button& FilterButton(Node& row, std::string label, std::string_view icon, Color tint) {
  Button& button = Kit::Dress(Kit::Group(row, "Button", At({}, {100, 68})));
  Kit::Icon(Kit::FaceOf(button), icon, Fill({0, 2, 0, 22}), tint);
  Kit::Label(Kit::FaceOf(button), std::move(label), BottomBand(22, 1), Type::Strong(18));
  return button;
}

/// A pulsing mark on a button's corner.
Node& Badge(Button& button, std::string name, std::string_view icon, Color color) {
  // Half the button's width less 12 keeps the mark near the right edge whatever the size: x is 43
  // on a button 110 wide and 38 on one 100 wide.
  Node& badge = Kit::Group(button, std::move(name), At({button.GetNode().Size().x / 2 - 12, 20}, {34, 34}));
  Kit::Picture(badge, "Select/scene/badge", Fill()).SetColor(color);
  Kit::Icon(badge, icon, Fill(Insets::All(5)));
  // The pulse has no end, so callers have only to switch the node on and off.
  ScaleTo(badge, 1.15f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  return badge.SetActive(false);
}

Node& NoSongsPanel(Node& parent) {
  Image& panel = Kit::Panel(parent, At({0, -20}, {620, 330}));
  Kit::Picture(panel, "Select/scene/empty", At(Anchor::Top, {0, -28}, {}));
  Kit::Label(panel, "条件にあう曲がありません", BottomBand(48, 84, 30), Type::Strong(36));
  Kit::Label(panel, "しぼりこみの条件をかえてみてね", BottomBand(36, 40, 30), Type::Body(26));
  return panel.GetNode().SetActive(false);
}

}  // namespace

Contents::Scroll::MelodyItemPanel& Contents::Scroll::MelodyItemPanel::Build(Node& node, MelodyPanelsScroller& scroller,
                                                                            MelodySelectSoundPlayer& soundPlayer) {
  // The first scroller goes to Dress in the base; the second is forwarded with the sound player to
  // the constructor of MelodyItemPanel.
  auto& panel = FilterItemPanelBase::Build<MelodyItemPanel>(node, scroller, scroller, soundPlayer);
  panel._daysLeftOwner = DaysLeftOwner::Build(Kit::Group(node, "DaysLeft", At({-378, 0}, {})));
  panel._new = Kit::Picture(node, "Select/list/new", At({310, 12}, {})).GetNode();
  return panel;
}

MelodyPanelsScroller& MelodyPanelsScroller::Build(Node& node, MelodySelectSoundPlayer& soundPlayer) {
  auto& scroller = node.Add<MelodyPanelsScroller>();
  scroller.Dress([&](Node& row) { MelodyItemPanel::Build(row, scroller, soundPlayer); });
  return scroller;
}

SceneTransitionHandler& SceneTransitionHandler::Build(Node& node) {
  auto& handler = node.Add<SceneTransitionHandler>();
  Node& row = Kit::Row(node, Fill(), 2, Anchor::Right);
  // Returns the node so that a caller can keep it, as is done for the ranking. The listener's
  // handler refers to the component itself, so it stays valid after Build returns, while scene is
  // copied.
  const auto sceneButton = [&](std::string label, std::string_view icon, Color color, SceneCategory scene) -> Node& {
    return HeaderButton(row, std::move(label), icon, color)
        .AddListener([&handler, scene] { handler.OnClickScene(scene); })
        .GetNode();
  };
  sceneButton("演奏設定", "drum", Palette::Amber, SceneCategory::MelodyPlaySettingV6);
  sceneButton("マイページ", "person", Palette::Blossom, SceneCategory::MyPage);
  handler._ranking = sceneButton("ランキング", "trophy", Palette::Gold, SceneCategory::Ranking);

  Button& notices = HeaderButton(row, "お知らせ", "bell", Palette::Leaf);
  handler._information = notices.AddListener([&handler] { handler.OnClickInformation(); }).GetNode();
  handler._unreadIcon = Badge(notices, "Unread", "gift", Palette::Coral);

  sceneButton("ゲーム設定", "gear", Palette::Quiet, SceneCategory::GameOptionV6);
  HeaderButton(row, "新アプリ", "link", Palette::Plum).AddListener([&handler] { handler.OnClickNewApplication(); });
  return handler;
}

Dialog::NewApplicationDialog& Dialog::NewApplicationDialog::Build(Node& node) {
  auto& dialog = node.Add<NewApplicationDialog>();
  const auto [body, buttons] = Kit::Dialog(node);
  Kit::FitDialog(node, {720, 350});
  Image& poster = Kit::Picture(body, "Select/scene/poster", At(Anchor::Top, {}, {}));
  Kit::Label(poster, "ケルモのヴォレンダル", At({120, 56}, {440, 50}), Type::Outlined(38));
  Kit::Label(poster, "ZANTHORIC", At({120, -12}, {440, 84}), Type::Outlined(66, Palette::Gold));
  Kit::Label(body, "あたらしいアプリでも あそんでみてね！", BottomBand(48, 4), Type::Strong(32));
  // No listeners are attached here; Initialize adds them and needs both references set by then.
  dialog._closeButton = Kit::TextButton(buttons, "とじる", At({}, Kit::DialogButtonSize), Palette::Quiet, 36);
  dialog._newApplicationButton =
      Kit::TextButton(buttons, "みにいく", At({}, Kit::DialogButtonSize), Palette::Amber, 36);
  return dialog;
}

// Takes two parents: the title and the banners share the header node, while the event's difficulty
// window goes under windows.
EventChecker& EventChecker::Build(Node& node, Node& windows) {
  auto& checker = node.Add<EventChecker>();
  checker._sceneTitle = Kit::Label(node, "曲をえらぶ", Fill({.left = 20}), Type::Left(Type::Outlined(42))).GetNode();
  checker._bannerRow = Kit::Row(node, At(Anchor::Left, {}, BannerSize), BannerSpacing, Anchor::Left);
  checker._eventDifficultySelect =
      BinaryTreeMelodySelect::EventDifficultySelect::Build(Kit::Group(windows, "EventDifficulty"));
  return checker;
}

// Clears the row before refilling it, so a second call does not double the banners. _banners runs
// parallel to _events and needs an entry at each index; an empty one gives a text chip instead of
// a picture.
void EventChecker::ShowBanners() {
  _sceneTitle->SetActive(_events.empty());
  _bannerRow->DestroyChildren();
  for (std::size_t i = 0; i < _events.size(); ++i) {
    const EventListCacheAttribute& event = _events[i];
    Button& banner = Kit::PlainButton(*_bannerRow, "Event." + event.Id, At({}, BannerSize));
    // The id is copied into the listener because event refers into _events, which may change
    // before the press.
    banner.AddListener(SoundPlayer::PlayOK).AddListener([this, id = event.Id] { MoveEventScene(id); });
    if (_banners[i]) {
      banner.GetNode().AddChild("Picture").Stretch().Add<Image>(Sprite(_banners[i])).SetPreserveAspect(true);
    } else {
      Kit::Label(Kit::Chip(banner, Fill(), Palette::Indigo), "イベント", Fill(Insets::All(8)), Type::Outlined(30));
    }
    CollaboEventOwner::Build(banner.GetNode()).Show(event.DateTime, event.CanPlayable());
  }
  // The gap after the last banner is taken off: three banners need 225 * 3 - 12 = 663. With no
  // events the result is -12, which exceeds no node's width.
  const float width = (BannerSize.x + BannerSpacing) * _events.size() - BannerSpacing;
  if (width > GetNode().Size().x) _bannerRow->SetScale(GetNode().Size().x / width);
}

// The first two buttons follow their own flags, while the third and its check mark tell whether
// the filter as a whole differs from its default.
void MelodySelectV6SceneMaterial::ShowFilter(const FilterAttribute& filter) {
  const auto light = [](Button& button, bool isOn) { Kit::Recolor(button, isOn ? Color::White() : FilterOffColor); };
  light(*_new, filter._isNewFilter);
  light(*_favorite, filter._isFavoriteFilter);
  light(*_filter, !filter.IsDefault());
  _filterIcon->SetActive(!filter.IsDefault());
}

MelodySelectV6SceneMaterial& MelodySelectV6SceneMaterial::Build(Node& node) {
  auto& scene = node.Add<MelodySelectV6SceneMaterial>();
  scene._melodyListProvider = node.Add<MelodyListProvider>();
  scene._soundPlayer = node.Add<MelodySelectSoundPlayer>();
  scene._background = BackgroundHandler::Build(node, BackgroundPossession::Type::MelodySelect);

  Node& canvas = Kit::SceneCanvas(node, "UI");
  // Back asks whether to quit the application. The lock is added further down because it needs the
  // pop-up.
  auto& backKey = canvas.Add<BackKeySubscriber>(
      BackKeySubscriber::Options{.action = ApplicationQuitConfirmation::OnApplicationQuitConfirmation});
  Node& windows = Kit::SceneCanvas(node, "Windows", AttributeFlag::UI, 1);
  scene._canvas = windows;

  // Both horizontal anchors sit on the left edge, so the negative right inset is what gives the
  // column its width of 316.
  Node& side = Kit::Group(canvas, "Side", Fill({0, 0}, {0, 1}, {0, Kit::HeaderHeight + 6, -SideWidth, 0}));
  Node& filters = Kit::Row(side, TopBand(68, 0, 4), 2);
  scene._new = FilterButton(filters, "新曲", "music", Palette::Teal);
  scene._favorite = FilterButton(filters, "お気に入り", "heart", Palette::Blossom);
  scene._filter = FilterButton(filters, "しぼりこみ", "filter", Palette::Gold);
  scene._filterIcon = Badge(*scene._filter, "Filtered", "check", Palette::Leaf);
  // The offset of 72 clears the filter row, which is 68 high. The node is handed to the pop-up
  // below.
  Node& scores = Kit::Group(side, "Scores", At(Anchor::Top, {0, -72}, ScoreHandler::Size));
  scene._performanceCharacterHandler = PerformanceCharacterHandler::BuildWithName(
      Kit::Group(side, "Character", At(Anchor::BottomLeft, {-2, 52}, {224, 192})));
  scene._stampCardHandler =
      StampCardHandler::Build(Kit::Group(side, "Stamps", At(Anchor::BottomRight, {0, 8}, {98, 88})));

  Node& songs = Kit::Group(canvas, "Songs", Fill({SideWidth, Kit::HeaderHeight + 8, 6, 0}));
  scene._scroller = MelodyPanelsScroller::Build(songs, *scene._soundPlayer);
  scene._nonMelodyWindow = NoSongsPanel(songs);
  // The list and the pop-up need one another: the pop-up is built from the list, and SetPopup
  // closes the loop. Rows ask the list about the pop-up in their updates, so it must be set before
  // those run.
  auto& popup = MelodySelectDifficultySelectionPanel::Build(*scene._scroller, *scene._melodyListProvider,
                                                            *scene._soundPlayer, scores, windows);
  popup.Initialize([&scene](const KelmoMelodyAttribute& melody) { scene.UpdateFavorite(melody); });
  scene._scroller->SetPopup(popup);
  backKey.SetBackKeyLock([&popup] { return popup.IsBusy(); });

  Node& header = Kit::HeaderBar(canvas);
  // Must match the six buttons that SceneTransitionHandler::Build adds, each 110 wide plus a gap
  // of 2: 672. With another button and the same factor, the row would outgrow its node.
  constexpr float MenuWidth = 6 * (MenuButtonSize.x + 2);
  // The menu ends 6 from the right edge, so an inset of 672 + 16 leaves 10 between it and the
  // banners.
  scene._eventChecker = EventChecker::Build(Kit::Group(header, "Events", Fill({10, 0, MenuWidth + 16, 10})), windows);
  scene._sceneTransitionHandler = SceneTransitionHandler::Build(
      Kit::Group(header, "Menu", At(Anchor::Right, {-6, 3}, {MenuWidth, MenuButtonSize.y})));

  scene._filterPanel = Common::FilterMelodySelect::Panel::FilterPanel::Build(windows.AddChild("Filter"));
  scene._startBonusWindow = StartBonusWindow::Build(Kit::Group(windows, "StartBonus"),
                                                    [&scene](bool isPause) { scene._soundPlayer->Pause(isPause); });
  return scene;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
