/*
 * Builds the nodes of the advert offer window: a blackout, a panel with a ribbon, and a contents
 * group holding the picture, the message and the two buttons. The contents are a group of their
 * own so that Open and CloseAction can hide them while the panel is being scaled.
 */
#include "common/ad_stamp/ad_offer_window.h"
#include "framework/input/back_key.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Common::Admob {

void AdOfferWindow::BuildWindow(std::string title, std::string message, std::string declineLabel) {
  Node& node = GetNode().Stretch().SetActive(false);
  Kit::Blackout(node);
  Node& window = Kit::Panel(node, At({0, -8}, {800, 420})).GetNode();
  _window = window;
  _title = Kit::Ribbon(window, std::move(title), 480);
  Node& contents = Kit::Group(window, "Contents");
  _contents = contents;

  Node& picture = Kit::Plate(contents, At({-236, 40}, {250, 236}), Palette::Indigo).GetNode();
  Node& rays = Kit::Picture(picture, "Common/stamp/rays", At({}, {232, 232})).GetNode();
  // Linear easing keeps the turn even where one 18-second round runs into the next.
  RotateBy(rays, -360, 18).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  Node& stamp = Kit::Picture(picture, "Common/stamp/mark", At({-8, 10}, {156, 156})).GetNode().SetRotation(-10);
  // From -10 degrees, a turn by 20 and back rocks the stamp between -10 and 10.
  RotateBy(stamp, 20, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  Kit::Label(picture, "+1", At({66, -68}, {110, 84}), Type::Outlined(68, Palette::Gold));
  _message = Kit::Label(contents, std::move(message), At({136, 40}, {450, 220}), Type::Strong(34));

  _declineButton = Kit::TextButton(contents, std::move(declineLabel), At({-180, -142}, {300, 84}), Palette::Quiet);
  _acceptButton = Kit::MenuButton(contents, "動画を見る", "movie", At({165, -142}, {330, 84}));
  _declineButton->GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = _declineButton});
}

}  // namespace KELMO_APP::Common::Admob
