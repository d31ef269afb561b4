#pragma once

#include "framework/style/kit.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

struct PositionAndSizeProperty {
  Vec2 Position;
  Vec2 Size;
};

struct PanelAnimationAttribute {
  PositionAndSizeProperty Start;
  PositionAndSizeProperty End;
  float AnimationTime = 0;
  Vec2 TitleStartPosition;
  Vec2 TitleEndPosition;
  Vec2 DaysLeftStartPosition;
  Vec2 DaysLeftEndPosition;
};

namespace Details {

/// A window that grows out of a rectangle the size of a stage's panel, and then fades its contents in.
class ContentsPanelBase : public Component {
 public:
  static constexpr float AnimationTime = 0.1f;
  static constexpr float FadeTime = 0.2f;

  /// While it opens, and from the start of a close to the end of the next opening. It takes no taps then.
  bool IsAnimationRunning() const { return _isAnimationRunning; }
  /// Where the template puts what the window shows.
  Node& Contents() const { return _canvasGroup->GetNode(); }

 protected:
  /// Part of the templates: the node for a panel in the middle of `window`, scaled so that the tallest one fits.
  static Node& Stand(Node& window);
  void BuildSurface();

  virtual PanelAnimationAttribute SelectPanelAnimation() const = 0;

  void Initialize();
  void SetPanelAnimation(const PositionAndSizeProperty& property, float alpha);
  void SetAnimationState(bool isRunning);
  void SetPanelColor(bool isActive);
  /// `onStart` sets the member's own parts moving together with the rectangle.
  void PlayOpenAnimation(const Action& onStart);
  void PlayCloseAnimation(Action onStart, Action onCompleted);

  PanelAnimationAttribute _playAnimation;

 private:
  Tween Reshape(const PositionAndSizeProperty& property);

  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _panel;
  bool _isAnimationRunning = false;
};

}  // namespace Details
}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
