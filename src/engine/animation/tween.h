#pragma once

#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;

namespace detail {
class Timeline;
}

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  OutBounce
};

float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

/// A handle on a change over time. The tween plays by itself from the frame in which it is made, reads its starting
/// value when it first moves, and dies with its owner. Calls on an empty or dead handle do nothing.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

  /// `OutQuad` at first; a sequence is linear.
  Tween SetEase(Ease ease) const;
  Tween SetEase(std::function<float(float)> curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// When off, the tween stays after its end and can be restarted.
  Tween SetAutoKill(bool kill) const;
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  Tween Play() const;
  Tween Pause() const;
  /// Plays again from the first starting value; allocates nothing.
  Tween Restart() const;
  /// Jumps to the end and runs the callbacks on the way.
  void Complete() const;
  void Kill(bool complete = false) const;

  bool IsAlive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// With all its loops, without its delay.
  float Duration() const;
  bool operator==(const Tween& other) const;

  /// Awaiting a tween waits until it has completed or was killed.
  auto operator co_await() const {
    return WaitUntil([tween = *this] { return !tween.IsAlive() || tween.IsComplete(); });
  }

 private:
  friend class Sequence;

  /// Null once the tween is dead.
  std::shared_ptr<detail::Timeline> Lock() const;

  std::weak_ptr<detail::Timeline> _timeline;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Object& owner);

  Sequence Append(Tween tween) const;
  /// Starts together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float seconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

/// Calls `apply` with the eased way from `from` to `to`.
Tween Animate(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

// The target owns these.
Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween AnchorsTo(Node& node, Vec2 min, Vec2 max, float seconds);
Tween SizeTo(Node& node, Vec2 sizeDelta, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(SpriteRenderer& sprite, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);

}  // namespace engine
