/*
 * Shows the balloon's states on one image and flies it away when it is missed. `_sequence` holds
 * the flight, and whoever ends it empties that field first.
 */
#include "play/character/balloon.h"

#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay {

void BalloonAnimation::Show() {
  // Unlike `Hide`, this drops a flight without running its action, which would otherwise end the
  // new balloon.
  std::exchange(_sequence, {}).Kill();
  GetNode().SetPosition(_balloonPosition).SetRotation(0);
  _image->SetColor(Color::White());
  SetLevel(0);
}

void BalloonAnimation::Hide() {
  // Emptied before the kill, because the flight's action may call `Hide` again and must then find
  // no tween.
  std::exchange(_sequence, {}).Kill(true);
  GetNode().SetPosition(MelodyPlayUtility::OverPosition);
}

void BalloonAnimation::SetLevel(int level) {
  if (level < std::ssize(_balloonSprites)) _image->SetSprite(_balloonSprites.at(level));
}

void BalloonAnimation::Miss(Action onComplete) {
  Node& node = GetNode();
  _image->SetSprite(_missSprite);
  _sequence = Sequence(*this)
                  .Append(MoveXTo(node, _missEndPosition.x, AnimationTime).SetEase(Ease::Linear))
                  .Join(MoveYTo(node, _missEndPosition.y, AnimationTime).SetEase(Ease::OutCubic))
                  .Join(RotateBy(node, _missEndRotation, AnimationTime).SetEase(Ease::Linear))
                  .Join(FadeTo(*_image, 0, AnimationTime).SetEase(Ease::InCirc))
                  .OnComplete([this, onComplete = std::move(onComplete)] {
                    _sequence = {};
                    onComplete();
                  });
  Pauser::AddTween(_sequence);
}

}  // namespace KELMO_APP::Scene::MelodyPlay
