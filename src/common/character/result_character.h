#pragma once

#include "common/character/character_animation_2d.h"
#include "framework/animation/simple_animator.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// The little cloud that rains on a player who has failed.
class RainDrop : public Component {
 public:
  static constexpr float AnimationTime = 3;

  static RainDrop& Build(Node& node);

  /// It rains from now on.
  void PlayRainDrop();

 private:
  void Drop(float distance);

  Ref<Node> _cloud;
  Ref<SimpleAnimator> _animator;
  Ref<Node> _rainParent;
  /// One row of drops. Rows follow each other without a gap.
  Sprite _rainBase;
  std::vector<Ref<Node>> _rains;
};

/// The player's character on a result screen: it drums its belly and leaps among flowers, or droops in the rain.
class PerformanceCharacterHandler : public Component {
 public:
  /// What the character and its effects take up; scale the node for another size. Its feet are near the lower edge.
  static constexpr Vec2 Size{340, 340};

  static PerformanceCharacterHandler& Build(Node& node);

  /// Returns at once, and works on an inactive node. An unreadable costume gives the default one.
  void Initialize(std::string costumeId, bool is3d = false);
  /// Fires once the character idles; a late subscriber still hears it.
  const Observable<>& InitializeObservable() const { return _initializeSubject; }

  // `complete` runs when the character has been through the outcome once. One asked for early waits for the pictures.
  void PlayFullCombo(Action complete = {}) { PlayClear(std::move(complete)); }
  void PlayClear(Action complete = {});
  void PlayPrecious(Action complete = {}) { PlayFailure(std::move(complete)); }
  void PlayFailure(Action complete = {});

 private:
  void OnUpdate() override;
  Task<> Prepare(std::string costumeId);
  void Jump();

  Ref<Node> _character;
  Ref<CharacterAnimation2d> _animation;
  Ref<SimpleAnimator> _effect;
  Ref<RainDrop> _rain;
  float _jumpHeight = 0;

  OneShot<> _initializeSubject;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
