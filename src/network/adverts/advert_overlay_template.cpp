/*
 * Builds the overlay's node tree: a hidden canvas with a window that holds one group for each
 * advert format. `Present` later switches the groups, and the buttons and back key end the advert
 * through `Leave`.
 */
#include "framework/input/back_key.h"
#include "framework/style/kit.h"
#include "network/adverts/advert_overlay.h"

namespace KELMO_APP::Common::Admob {

AdvertOverlay& AdvertOverlay::Build(Node& node) {
  auto& overlay = node.Add<AdvertOverlay>();
  Node& canvas = Kit::Overlay(node, "Advert", Layer::Advert).SetActive(false);
  // The back key counts as a skip for both formats, even though the interstitial's own button
  // reports a finish.
  canvas.Add<BackKeySubscriber>(BackKeySubscriber::Options{.action = [] { Leave(false); }});
  Kit::NightSky(canvas).SetRaycastTarget(true);
  Node& window = Kit::Window(canvas, "広告", At({0, -10}, {800, 440}));
  Kit::Label(window, "これは広告の見本です", TopBand(70, 90, 40), Type::Strong(44));

  // Both groups can use the same caption place, since `Present` shows at most one.
  const Box caption = TopBand(60, 180, 40);
  const auto buttonAt = [](float x) { return At(Anchor::Bottom, {x, 44}, {300, Kit::DialogButtonSize.y}); };

  Node& rewarded = Kit::Group(window, "Rewarded");
  Kit::Label(rewarded, "最後まで見ると、ごほうびがもらえます。", caption);
  Kit::TextButton(rewarded, "最後まで見る", buttonAt(-170)).AddListener([] { Leave(true); });
  Kit::TextButton(rewarded, "スキップ", buttonAt(170), Palette::Quiet).AddListener([] { Leave(false); });

  Node& interstitial = Kit::Group(window, "Interstitial");
  Kit::Label(interstitial, "とじると、ゲームにもどります。", caption);
  Kit::TextButton(interstitial, "広告をとじる", buttonAt(0)).AddListener([] { Leave(true); });

  // `Present` uses these three, so they must be set before a format is reported.
  overlay._canvas = canvas;
  overlay._rewarded = rewarded;
  overlay._interstitial = interstitial;
  return overlay;
}

}  // namespace KELMO_APP::Common::Admob
