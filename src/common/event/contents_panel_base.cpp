/*
 * Animates a window in two steps whose order is reversed on closing: opening reshapes the
 * rectangle and then fades the contents in, closing fades them out and then shrinks it. Each
 * second step starts from the completion of the first, and taps are blocked meanwhile.
 */
#include "common/event/contents_panel_base.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details {

void ContentsPanelBase::Initialize() {
  _playAnimation = SelectPanelAnimation();
  SetPanelAnimation(_playAnimation.Start, 0);
  SetAnimationState(true);
}

void ContentsPanelBase::SetPanelAnimation(const PositionAndSizeProperty& property, float alpha) {
  GetNode().SetPosition(property.Position).SetSizeDelta(property.Size);
  _canvasGroup->SetAlpha(alpha);
}

void ContentsPanelBase::SetAnimationState(bool isRunning) {
  _isAnimationRunning = isRunning;
  _canvasGroup->SetBlocksRaycasts(!isRunning);
}

void ContentsPanelBase::PlayOpenAnimation(const Action& onStart) {
  Initialize();
  // Has to run after Initialize, as the callback may read _playAnimation, which is filled there.
  onStart();
  Reshape(_playAnimation.End).OnComplete([this] {
    FadeTo(*_canvasGroup, 1, FadeTime).OnComplete([this] { SetAnimationState(false); });
  });
}

void ContentsPanelBase::PlayCloseAnimation(Action onStart, Action onCompleted) {
  SetAnimationState(true);
  FadeTo(*_canvasGroup, 0, FadeTime).OnComplete([this, onStart, onCompleted] {
    onStart();
    Reshape(_playAnimation.Start).OnComplete(onCompleted);
  });
}

Tween ContentsPanelBase::Reshape(const PositionAndSizeProperty& property) {
  // The move and the resize take the same time, so the returned resize can stand for both.
  MoveTo(GetNode(), property.Position, _playAnimation.AnimationTime);
  return SizeTo(GetNode(), property.Size, _playAnimation.AnimationTime);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details
