/*
 * Assembles two advert widgets in code: a button that hands its taps to the advert flow, and a
 * window that starts closed until Show is called.
 */
#include "common/event/event_points.h"
#include "events/adverts/event_result_ad.h"
#include "events/adverts/event_show_ad.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::ShowAd {

EventShowAd& EventShowAd::Build(Kit::Parent parent, Box box) {
  Button& button = Kit::MenuButton(parent, "", "movie", box);
  button.GetNode().SetName("Advert");
  auto& showAd = button.GetNode().Add<EventShowAd>();
  showAd._showAdButton = button;
  // After one tap gets through, further taps are dropped for ButtonLock seconds, so a quick double
  // tap can't start two dialogs.
  button.OnClick().ThrottleFirst(EventShowAd::ButtonLock).Subscribe(showAd, [&showAd] { showAd.OnClickSeeAds(); });
  return showAd;
}

void EventShowAd::ChangeAdButton() {
  const bool isSpecial = PlayerStatusOf(_eventId).IsSpecial;
  Kit::LabelOf(*_showAdButton).SetText(isSpecial ? "スペシャル広告" : "広告でゲット");
  Kit::Recolor(*_showAdButton, isSpecial ? Palette::Gold : Palette::Teal);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::ShowAd

namespace KELMO_APP::Scene::EventResult::AdPoint {

AdPointWindow& AdPointWindow::Build(Node& node) {
  auto& window = node.Add<AdPointWindow>();
  Kit::Blackout(node);
  window._window = Kit::Panel(node, At({}, {640, 400})).GetNode();
  window._contents = Kit::Group(*window._window, "Contents").SetActive(false);
  Kit::CloseButton(*window._contents).AddListener([&window] { window.Close(); });
  // Window and contents are hidden separately: Show activates this node first and the contents
  // once the window has grown.
  node.SetActive(false);
  return window;
}

}  // namespace KELMO_APP::Scene::EventResult::AdPoint
