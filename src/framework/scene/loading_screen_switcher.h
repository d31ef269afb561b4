#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Base {

/// The screen that covers every change of scene. The fades are named for the scene: it fades out under the cover.
class LoadingScreenSwitcher : public Component {
 public:
  static constexpr float MinAnimationTimeSeconds = 0.1f;
  static constexpr float MaxAnimationTimeSeconds = 5;
  static constexpr float DefaultAnimationTimeSeconds = -1;

  static LoadingScreenSwitcher& Build(Node& node);

  /// Whether the loading screen is up: from the start of a cover to the end of the reveal.
  bool IsDone() const { return _canvas->IsActive(); }
  bool IsFirstStarted() const { return _isFirstStarted; }

  /// Covers the screen at once, calling off any fade and its completion.
  void Run();
  void ExecuteFirstFadeIn();
  void ExecuteFadeOut(Action onCompleted, float seconds);
  void ExecuteFadeIn(float seconds);

  float GetAnimationTime(float seconds) const;
  static float GetRoundFadeTime(float seconds);

  void ShowMessageDialog(const std::string& text);
  void CloseMessageDialog();

 private:
  Tween Fade(float alpha, float seconds);
  void Hide();

  Ref<Node> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  float _animationTimeSeconds = 0.2f;
  Ref<Node> _messageDialog;
  Ref<Text> _message;
  Ref<Node> _icon;
  Tween _fade;
  bool _isFirstStarted = false;
};

}  // namespace KELMO_APP::Scene::Base
