/*
 * Drives the black cover one frame at a time and sizes the side curtains to the canvas.
 */
#include "play/scene/melody_play_fade.h"

namespace KELMO_APP::Scene::MelodyPlay {

void MelodyPlayFade::Fade(bool isFade) {
  _isLock = isFade;
  GetNode().SetActive(isFade);
  _fadeObject->SetAlpha(isFade ? 1 : 0);
}

Task<> MelodyPlayFade::RunFadeOut(Action callback) {
  GetNode().SetActive(true);
  for (int frame = 0; frame < FadeTime; ++frame) {
    // Starts from the present alpha, so a fully clear cover turns black in 60 frames.
    _fadeObject->SetAlpha(_fadeObject->Alpha() + 1.f / FadeTime);
    co_await NextFrame();
  }
  callback();
}

Task<> MelodyPlayFade::RunFadeIn(Action callback) {
  for (int left = FadeTime; left > 0;) {
    co_await NextFrame();
    // While locked, left stands still and the loop keeps waiting; once released, the first step
    // gives 59/60.
    if (!_isLock) _fadeObject->SetAlpha(static_cast<float>(--left) / FadeTime);
  }
  GetNode().SetActive(false);
  callback();
}

void MelodyPlayFrame::OnCreate() {
  // A canvas 1280 wide gives two bars of 72; one of 1136 or less gives none.
  const float width = std::max(GetNode().Size().x - MelodyPlayUtility::DefaultSize.x, 0.f) / 2;
  for (const Ref<Node>& bar : {_left, _right}) bar->SetWidth(width).SetActive(width > 0.5f);
}

}  // namespace KELMO_APP::Scene::MelodyPlay
