#pragma once

#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay::Pause {

struct PauseObservable {
  /// The per-frame stream without the frames of a pause.
  static Observable<std::int64_t> EveryUpdate();
};

/// Freezes a play: its registered tweens, and the behaviours on and below the nodes that carry one of these.
class Pauser : public Component {
 public:
  static bool IsPause();
  static void Pause();
  static void Resume();

  /// A tween that dies leaves the list by itself.
  static void AddTween(Tween tween);
  static void RemoveTween(const Tween& tween);
  /// Keeps a tween for restarting: it is registered, outlives its end, and starts out at that end.
  static Tween Keep(Tween tween);

 private:
  void OnStart() override;
  void OnPause();
  void OnResume();

  std::vector<Ref<Component>> _pauseBehaviors;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Pause
