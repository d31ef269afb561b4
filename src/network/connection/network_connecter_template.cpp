#include "framework/style/kit.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Network {
namespace {

/// Keeps the overlay unseen at first, so that a quick answer does not make the screen flicker.
class LateFadeIn : public Component {
  void OnEnable() override {
    auto& group = GetNode().Get<CanvasGroup>()->SetAlpha(0);
    _fade.Kill();
    _fade = FadeTo(group, 1, 0.2f).SetDelay(0.3f);
  }

  Tween _fade;
};

}  // namespace

NetworkConnecter& NetworkConnecter::Build(Node& node) {
  auto& connecter = node.Add<NetworkConnecter>();
  Node& canvas = Kit::Overlay(node, "Connecting", Layer::Connecting).SetActive(false);
  canvas.Add<CanvasGroup>();
  canvas.Add<LateFadeIn>();
  Kit::Blackout(canvas).SetAlpha(0.35f);
  connecter._canvas = canvas;
  connecter._connectObject = Kit::BusyMark(canvas, "通信中");
  return connecter;
}

}  // namespace KELMO_APP::Network
