#pragma once

#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The black cover that opens and closes a play. It counts frames, and goes on during a pause.
class MelodyPlayFade : public Component {
 public:
  static constexpr int FadeTime = 60;

  /// It starts out black.
  static MelodyPlayFade& Build(Node& scene);

  void FadeOut(Action callback) { Start(RunFadeOut(std::move(callback))); }
  void FadeIn(Action callback) { Start(RunFadeIn(std::move(callback))); }
  /// Holds the cover black, which keeps a fade-in waiting; or takes it away.
  void Fade(bool isFade);
  bool IsFade() const { return GetNode().IsActive(); }

 private:
  Task<> RunFadeOut(Action callback);
  Task<> RunFadeIn(Action callback);

  Ref<CanvasGroup> _fadeObject;
  bool _isLock = false;
};

/// The curtains that hang either side of the stage on a screen wider than 16:9.
class MelodyPlayFrame : public Component {
 public:
  static MelodyPlayFrame& Build(Node& canvas);

 private:
  void OnCreate() override;

  Ref<Node> _left;
  Ref<Node> _right;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
