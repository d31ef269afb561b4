/*
 * Builds the song selection pop-up and connects its parts. The order matters: the download
 * executor has to exist before BuildCard receives it, and the start button joins the action holder
 * after the hint so that it can cover it. Clicks come back to the panel through lambdas, and the
 * scores, the boost offer and the downloads are reached through the refs filled in here.
 */
#include "framework/style/kit.h"
#include "select/download/song_download_executors.h"
#include "select/list/melody_list_provider.h"
#include "select/popup/contents_panel.h"
#include "select/popup/melody_select_difficulty_selection_panel.h"
#include "select/scores/score_handler.h"
#include "select/stamps/boost_stamp_window.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

/// Lies under the start button, and so shows until a course is chosen.
void AddHint(Node& holder) {
  Node& hint = Kit::Group(holder, "Hint", Fill(Insets::All(4)));
  Kit::Label(hint, "むずかしさを\nえらんでね", Fill({3, 46, 3, 8}), Type::Strong(20, Palette::Cream));
  Node& arrow = Kit::Icon(hint, "left", At({6, 28}, {36, 36}), Palette::Gold).GetNode();
  // Yoyo plays the move back the way it came, so the arrow sways without jumping to its starting
  // place.
  MoveXTo(arrow, -8, 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

MelodySelectDifficultySelectionPanel& MelodySelectDifficultySelectionPanel::Build(FilterPanelsScrollerBase& scroller,
                                                                                  MelodyListProvider& songs,
                                                                                  MelodySelectSoundPlayer& sounds,
                                                                                  Node& scoreBox, Node& windows) {
  auto& panel = scroller.CenterSlot().AddChild("Popup").Add<MelodySelectDifficultySelectionPanel>();
  panel._melodyListProvider = songs;
  panel._soundPlayer = sounds;
  panel._scoreHandler = ScoreHandler::Build(scoreBox);
  panel._boostStampWindow = BoostStampWindow::Build(Kit::Group(windows, "Boost"));
  MelodyDownloader& downloader = Instantiate(MelodyDownloaderTemplate, windows, "Downloader");
  // The executor sits on the downloader's own node, so the two live and go together.
  panel._melodyDownloadExecutor = downloader.GetNode().Add<MelodyDownloadExecutor>(downloader);
  panel.BuildCard(scroller, *panel._melodyDownloadExecutor);

  auto& contents = *panel._difficultySelectionPanel;
  // The lambda holds the component that `panel` refers to, not the local name, so it stays valid
  // after Build returns, for as long as the component lives.
  contents.FavoriteButton().AddListener([&panel] { panel.OnClickFavorite(); });
  AddHint(contents.ActionHolder());
  Button& next = Kit::Dress(Kit::Group(contents.ActionHolder(), "Start"), Palette::Amber);
  panel._nextButton = next.AddListener([&panel] { panel.OnClickNext(); }).GetNode();
  // Both marks hang on the one button and are kept as separate nodes, so the locked state needs no
  // second button.
  panel._startMark = contents.AddActionMark(next, "drum", "スタート");
  panel._lockedMark = contents.AddActionMark(next, "lock", "ロック");

  Node& random = Kit::Group(*panel._window, "Random", At({}, ClosedSize));
  panel._randomContentsPanel = RandomContentsPanel::Build(random, [&panel] { panel.RandomSelect(); });
  return panel;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
