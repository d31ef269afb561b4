#pragma once

#include "common/character/character_animation_2d.h"
#include "content/prize/prize_loaders.h"
#include "framework/animation/simple_animator.h"
#include "play/character/balloon.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The drummer beside the lane. This base keeps its mood and decides when it reacts; a variant shows the reaction.
/// While it blows up a balloon its mood goes on changing, and shows again afterwards.
class PerformanceCharacterBase : public Component {
 public:
  /// The miss of a streak at which `OverMiss` is called.
  static constexpr int MissCount = 6;

  /// Starts a play. Only the first call loads anything.
  virtual Task<> Initialize(std::string costumeId) = 0;
  /// 1 suits a tempo of 120.
  virtual void SetSpeed(float speed) = 0;
  void Hide() { GetNode().SetActive(false); }

  void PlayIdle() { React(&PerformanceCharacterBase::Idle); }
  void PlayGogo(bool on);
  void PlayNorm(bool on);
  void PlayFullGage(bool on);
  void PlayHit(bool isMiss);
  void PlayCombo() { React(&PerformanceCharacterBase::Combo); }
  void PlayBalloonStart();
  void PlayBalloonHit(int level);
  void PlayBalloonEnd(bool isClear);

 protected:
  struct State {
    bool isNorm = false;  ///< The gauge is at the clear limit.
    bool isGogo = false;
    bool isMiss = false;
    bool isFull = false;
  };

  void Setup(Node& node, BalloonAnimation& balloon);
  /// Binds the worn costume's archive at the first set-up; it stays bound until the drummer goes. Throws when the
  /// archive is damaged.
  Task<> BindCostumeAsync(std::string costumeId);
  /// Shows the drummer in its usual place, in no mood.
  void Reset();
  void BalloonComplete();

  /// Loops whatever suits the present mood.
  virtual void Idle() = 0;
  virtual void Gogo() { Idle(); }
  virtual void GogoEnd() { Idle(); }
  virtual void Combo() {}
  virtual void OverMiss() {}
  virtual void NormUp() {}
  virtual void NormDown() {}
  virtual void BalloonIdle(int level) = 0;
  virtual void BalloonHit(int level) = 0;
  /// Calls `BalloonComplete` at its end.
  virtual void BalloonClear() = 0;
  virtual void BalloonMiss() = 0;

  Ref<BalloonAnimation> _balloonAnimation;
  State _state;
  /// The worn costume's archive, or none for the built-in look.
  std::optional<KelmoCostumeLoader> _loader;

 private:
  using Reaction = void (PerformanceCharacterBase::*)();

  void React(Reaction reaction);
  void ReactOutsideGogo(Reaction reaction);
  void ShowNormal();
  void ShowBalloon();

  Ref<Canvas> _canvas;
  Vec2 _characterPosition;
  Vec2 _balloonCharacterPosition;
  bool _isBalloon = false;
  int _missCount = 0;
};

/// The player's own drummer, a flip book of its costume's sixteen pictures.
class PerformanceCharacter2d : public PerformanceCharacterBase {
 public:
  static PerformanceCharacter2d& Build(Node& node, BalloonAnimation& balloon);

  /// Throws when the costume's archive is damaged.
  Task<> Initialize(std::string costumeId) override;
  void SetSpeed(float speed) override { _animation->SetSpeed(speed); }

 private:
  void Idle() override;
  void BalloonIdle(int level) override;
  void BalloonHit(int level) override;
  void BalloonClear() override;
  void BalloonMiss() override;
  Task<std::vector<Sprite>> LoadPictures();

  Ref<CharacterAnimation2d> _animation;
  bool _isSetup = false;
};

/// The clockwork drummer that stands in during automatic play. It wears no costume, though it holds the worn one's
/// archive as every drummer does, so that a damaged archive stops an automatic play as it would any other.
class AutoCharacterAnimation2d : public PerformanceCharacterBase {
 public:
  static AutoCharacterAnimation2d& Build(Node& node, BalloonAnimation& balloon);

  Task<> Initialize(std::string costumeId) override;
  void SetSpeed(float speed) override { _animator->SetSpeed(speed); }

 private:
  void Idle() override;
  void Gogo() override { PlayOnce("GogoStart"); }
  void GogoEnd() override { PlayOnce("GogoEnd"); }
  void Combo() override;
  void BalloonIdle(int level) override;
  void BalloonHit(int level) override { BalloonIdle(level + 1); }
  void BalloonClear() override;
  void BalloonMiss() override { _animator->Play("BalloonMiss"); }
  void PlayOnce(std::string_view clip);

  Ref<SimpleAnimator> _animator;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
