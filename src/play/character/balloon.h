#pragma once

#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// A speech bubble with a number in it. While hidden it waits off the screen, which costs a play nothing.
class Bubble : public Component {
 public:
  /// The bubble shows where the node stands now.
  static Bubble& Build(Node& node, std::string_view picture);

  void Show() { GetNode().SetPosition(_position); }
  void Hide() { GetNode().SetPosition(MelodyPlayUtility::OverPosition); }
  void SetNumber(int number) { _number->SetText(std::to_string(number)); }

 private:
  Ref<Text> _number;
  Vec2 _position;
};

/// The paper balloon that the drummer blows up during a balloon note.
class BalloonAnimation : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;

  /// The balloon's mouth is where the node stands now.
  static BalloonAnimation& Build(Node& node);

  void Show();
  /// A flight under way ends here, and its action runs.
  void Hide();
  /// A level that has no picture changes nothing.
  void SetLevel(int level);
  void Success() { _image->SetSprite(_successSprite); }
  /// Sends it whirling away.
  void Miss(Action onComplete);

 private:
  Ref<Image> _image;
  std::vector<Sprite> _balloonSprites;
  Sprite _successSprite;
  Sprite _missSprite;
  Vec2 _balloonPosition;
  Vec2 _missEndPosition;
  float _missEndRotation = 0;
  Tween _sequence;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
