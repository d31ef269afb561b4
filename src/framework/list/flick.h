#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::UI::Flick {

enum class LateralInput { Left, Right };

/// Watches the first finger for a sideways swipe, however slow, across a target in the middle of the screen. It shares
/// its name with its namespace, so write `UI::Flick::Flick`.
class Flick : public Component {
 public:
  /// Canvas units.
  static constexpr float FlickDistance = 200;

  /// Only the target's size and pivot count. Without one, the component's own node is the target.
  explicit Flick(Ref<Node> target = {}) : _target(std::move(target)) {}

  /// The canvas whose units the swipe is measured in; the 16:9 logical screen without one.
  void SetCanvas(Ref<Node> canvas) { _canvas = std::move(canvas); }

  /// The direction of a swipe (left is -1, right is +1), at most once a touch.
  const Observable<int>& FlickObservable() const { return _flickSubject; }

 private:
  void OnUpdate() override;
  void OnDisable() override { _startX.reset(); }

  Vec2 ToCanvas(Vec2 pixel) const;

  Ref<Node> _canvas;
  Ref<Node> _target;
  /// Where the swipe that is being tracked began.
  std::optional<float> _startX;
  Subject<int> _flickSubject;
};

}  // namespace KELMO_APP::UI::Flick
