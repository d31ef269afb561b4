/*
 * Builds the stamp reward scene: a side column with the character, a speech bubble and the stamp
 * button, and beside it the song list with its pop-up. The builders only make nodes and connect
 * clicks; texts and visibility are set later by the scene and by the pop-up. Things that must lie
 * over the list, such as the downloader and the stamp card window, go on a second canvas that is
 * handed down as `windows`.
 */
#include "common/header/scene_header_parts.h"
#include "select/popup/contents_panel.h"
#include "select/stamp_list/stamp_melody_list_scene_material.h"

namespace KELMO_APP::Scene::StampMelodyListV6 {
namespace {

constexpr float SideWidth = 316;

/// Lies under the download button, and so shows where there is none.
void AddHint(Node& holder) {
  Node& hint = Kit::Group(holder, "Hint", Fill(Insets::All(4)));
  Kit::Icon(hint, "stamp", At({0, 26}, {44, 44}), Palette::Blossom);
  Kit::Label(hint, "スタンプで\nもらえるよ", Fill({3, 50, 3, 6}), Type::Strong(20, Palette::Cream));
}

Text& AddSpeech(Node& side) {
  // The text starts empty and is filled when the list is shown. The arrow hangs 26 below the
  // bubble and points at the character.
  Image& bubble = Kit::Panel(side, At(Anchor::Bottom, {0, 286}, {284, 112}), Color::White());
  Kit::Icon(bubble, "down", At(Anchor::Bottom, {0, -26}, {40, 34}));
  return Kit::Label(bubble, "", Fill(Insets::All(16)), Type::Strong(26));
}

}  // namespace

StampMelodyListDifficultySelectionPanel& StampMelodyListDifficultySelectionPanel::Build(
    FilterPanelsScrollerBase& scroller, AuditionBGMMelodySelectSoundPlayer& sounds, Node& windows) {
  auto& panel = scroller.CenterSlot().AddChild("Popup").Add<StampMelodyListDifficultySelectionPanel>();
  panel._soundPlayer = sounds;
  MelodyDownloader& downloader = Instantiate(MelodyDownloaderTemplate, windows, "Downloader");
  panel._melodyDownloadExecutor = downloader.GetNode().Add<MelodyDownloadExecutor>(downloader);
  panel.BuildCard(scroller, *panel._melodyDownloadExecutor);

  auto& contents = *panel._difficultySelectionPanel;
  contents.FavoriteButton().GetNode().SetActive(false);
  // Added before the button so that the button covers it. When Initialize hides the button for an
  // audition-only visit, the hint comes into view.
  AddHint(contents.ActionHolder());
  Button& download = Kit::Dress(Kit::Group(contents.ActionHolder(), "Download"), Palette::Coral);
  panel._downloadButton = download.AddListener([&panel] { panel.OnClickDownload(); });
  // Both marks sit on the same button, and SetContents shows one of them at a time.
  panel._downloadMark = contents.AddActionMark(download, "download", "もらう");
  panel._acquiredMark = contents.AddActionMark(download, "check", "入手済み");
  return panel;
}

StampPanelsScroller& StampPanelsScroller::Build(Node& node, Node& windows) {
  auto& scroller = node.Add<StampPanelsScroller>();
  // Dress comes first because it makes the centre slot in which the pop-up is built. The row
  // builder may be called after this function has returned, which works because it refers to the
  // component and not to a local.
  scroller.Dress([&scroller](Node& row) { StampItemPanel::Build<StampItemPanel>(row, scroller, scroller); });
  scroller._soundPlayer = node.Add<AuditionBGMMelodySelectSoundPlayer>();
  // Needs the sound player from the line before, since the pop-up plays its auditions through it.
  scroller._popup = StampMelodyListDifficultySelectionPanel::Build(scroller, *scroller._soundPlayer, windows);
  return scroller;
}

StampMelodyListV6SceneMaterial& StampMelodyListV6SceneMaterial::Build(Node& node) {
  auto& scene = node.Add<StampMelodyListV6SceneMaterial>();
  scene._background = BackgroundHandler::Build(node, BackgroundPossession::Type::MelodySelect);
  Node& canvas = Kit::SceneCanvas(node, "UI");
  Node& windows = Kit::SceneCanvas(node, "Windows", AttributeFlag::UI, 10);

  // Both edges lie 568 from the middle of the screen, so the body is 1136 wide. Less 316 for the
  // side column and 10 on either side, the song list gets 800.
  Node& body = Kit::Group(canvas, "Body", Fill({0.5f, 0}, {0.5f, 1}, {-568, Kit::HeaderHeight + 8, -568, 0}));
  Node& side = Kit::Group(body, "Side", At(Anchor::Left, {}, {SideWidth, 544}));
  scene._performanceCharacterHandler =
      MenuCharacter::Build(Kit::Group(side, "Character", At(Anchor::Bottom, {0, 14}, MenuCharacter::Size)));
  scene._speech = AddSpeech(side);

  // Two buttons share this place. SetStampButtons shows at most one of them, and the finished one
  // cannot be pressed.
  const Box stampBox = At(Anchor::Top, {0, -30}, {284, 84});
  Button& stamp = Kit::MenuButton(side, "スタンプカード", "stamp", stampBox, Palette::Blossom);
  scene._stampButton = stamp.AddListener([&scene] { scene.OnClickStamp(); }).GetNode();
  Button& finished = Kit::MenuButton(side, "コンプリート", "check", stampBox);
  finished.SetInteractable(false);
  scene._finishedFace = finished.GetNode();

  scene._scroller =
      StampPanelsScroller::Build(Kit::Group(body, "Songs", Fill({.left = SideWidth + 10, .right = 10})), windows);
  SceneHeaderParts::Build(canvas, "スタンプ特典曲");
  Kit::BackButton(canvas).AddListener([&scene] { scene.OnClickReturn(); });
  scene._stampCardWindow = StampCardWindow::Create(windows);
  return scene;
}

}  // namespace KELMO_APP::Scene::StampMelodyListV6
