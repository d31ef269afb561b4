#pragma once

#include "play/hud/switches.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {

/// The word that rises from the judgement mark.
class JudgeEffect : public Component {
 public:
  static constexpr float Move = 20;
  static constexpr float MoveTime = 0.3f;
  static constexpr float FadeTime = 0.3f;

  /// The sprites are for Perfect, Good and Miss.
  JudgeEffect(SpriteRenderer& image, std::vector<Sprite> sprites);
  void StartEffect(HitResultTypes hitType);

 private:
  Ref<SpriteRenderer> _image;
  std::vector<Sprite> _sprites;
  Tween _sequence;
};

/// The spark on the judgement mark, for a Perfect or a Good.
class HitEffect : public Component {
 public:
  static constexpr float ScaleTime = 0.1f;

  HitEffect(SpriteRenderer& spark, std::vector<Sprite> hitSprites, SpriteRenderer& mark,
            std::vector<Sprite> markSprites);
  void StartEffect(HitResultTypes hitType);

 private:
  Ref<SpriteRenderer> _renderer;
  std::vector<Sprite> _hitSprites;
  Ref<SpriteRenderer> _mark;
  std::vector<Sprite> _markSprites;
  Tween _sequence;
};

/// The washes of colour over the lane.
struct LineEffects {
  /// Of the two kinds, only the last one struck shows.
  void Flash(bool isDon) const;
  void FlashInput(int input) const;
  void FlashHit(bool isDon) const;

  Ref<ActiveFrameBase> don;
  Ref<ActiveFrameBase> katsu;
  Ref<ActiveFrameBase> hit;
  Ref<ActiveFrameBase> gogo;
};

/// A note that was hit, on its way to the gauge, where it pops.
class HitNoteObject : public Component {
 public:
  static constexpr float StopNoteTime = 1.f / 12;
  static constexpr Vec2 StartPosition{1, -1};

  static HitNoteObject& Build(Node& node, Vec2 endPosition);

  void Create(const Sprite& sprite);
  bool IsActive() const { return !_sequence.IsComplete(); }

 private:
  /// `arc` gives the part of the height that is gained at each part of the way.
  void Initialize(Vec2 endPosition, float animationTime, std::function<float(float)> arc);

  Ref<SpriteRenderer> _renderer;
  Ref<Node> _effect;
  Tween _sequence;
};

/// Sends hit notes off from a pool, and a rainbow after a burst balloon.
class HitNoteCreator : public Component {
 public:
  enum class HitNoteType { Don, Katsu, BigDon, BigKatsu };

  /// The node lies on the judgement mark; `endPosition` counts from there.
  static HitNoteCreator& Build(Node& node, Vec2 endPosition);
  static HitNoteType KindOf(int input, NoteType noteType);

  void Create(int input, NoteType noteType);

 private:
  HitNoteObject& TakeIdle();

  Template<HitNoteObject> _baseObject;
  std::vector<Ref<HitNoteObject>> _hitNotes;
  std::vector<Sprite> _sprites;
  Tween _rainbowSequence;
};

/// The sign on the lane that names the route of a branching chart.
class BranchAnimation : public Component {
 public:
  static constexpr float StartX = 710;
  static constexpr float MoveX = -270;
  static constexpr float MoveY = 100;
  static constexpr float AnimationTime = 0.5f;

  BranchAnimation(SpriteRenderer& board, SpriteRenderer& scrolling, SpriteRenderer& lane, std::vector<Sprite> sprites);

  void CreateBranch(bool isBranch);
  /// Takes the score's `branchPattern`.
  void SetBranch(int pattern);

 private:
  void Scroll(int pattern);
  void Settle(int type);

  Ref<SpriteRenderer> _branchRenderer;
  Ref<SpriteRenderer> _scrollRenderer;
  Ref<SpriteRenderer> _laneRenderer;
  std::vector<Sprite> _branchSprites;
  bool _isBranch = false;
  int _branchPattern = -1;
  Tween _sequence;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
