/*
 * Covers and reveals scene changes by fading the alpha of one overlay canvas. Covering activates
 * the canvas and takes alpha to 1; revealing takes it to 0 and then deactivates the canvas, whose
 * active state is what `IsDone` reports. Both directions share one tween.
 */
#include "framework/scene/loading_screen_switcher.h"

namespace KELMO_APP::Scene::Base {

void LoadingScreenSwitcher::Run() {
  _fade.Kill();
  StopActivities();
  CloseMessageDialog();
  _canvas->SetActive(true);
  _canvasGroup->SetAlpha(1);
}

void LoadingScreenSwitcher::ExecuteFirstFadeIn() {
  if (std::exchange(_isFirstStarted, true)) return;
  // The first scene's first frame is a long one, and would swallow the fade.
  EveryUpdate().Take(1).Subscribe(*this, [this] { Fade(0, _animationTimeSeconds).OnComplete([this] { Hide(); }); });
}

void LoadingScreenSwitcher::ExecuteFadeOut(Action onCompleted, float seconds) {
  CloseMessageDialog();
  _canvas->SetActive(true);
  Fade(1, GetRoundFadeTime(GetAnimationTime(seconds))).SetEase(Ease::Linear).OnComplete(std::move(onCompleted));
}

void LoadingScreenSwitcher::ExecuteFadeIn(float seconds) {
  Fade(0, GetRoundFadeTime(GetAnimationTime(seconds))).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
}

float LoadingScreenSwitcher::GetAnimationTime(float seconds) const {
  return seconds == DefaultAnimationTimeSeconds ? _animationTimeSeconds : seconds;
}

// Expects a time already resolved by `GetAnimationTime`: a raw -1 would be clamped to 0.1 instead
// of becoming 0.2. A request of 0 gives 0.1, and 8 gives 5.
float LoadingScreenSwitcher::GetRoundFadeTime(float seconds) {
  return std::clamp(seconds, MinAnimationTimeSeconds, MaxAnimationTimeSeconds);
}

void LoadingScreenSwitcher::ShowMessageDialog(const std::string& text) {
  _message->SetText(text);
  _messageDialog->SetActive(true);
}

void LoadingScreenSwitcher::CloseMessageDialog() { _messageDialog->SetActive(false); }

Tween LoadingScreenSwitcher::Fade(float alpha, float seconds) {
  // Two live tweens would pull the same alpha in opposite directions.
  _fade.Kill();
  return _fade = FadeTo(*_canvasGroup, alpha, seconds);
}

void LoadingScreenSwitcher::Hide() {
  _canvas->SetActive(false);
  // `Build` leaves the icon inactive, so it is first seen on the second cover.
  _icon->SetActive(true);
}

}  // namespace KELMO_APP::Scene::Base
