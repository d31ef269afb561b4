/*
 * Holds the pause flag of the play and the lists of what stops with it. Each Pauser enters itself
 * when it starts, tweens are added by AddTween or Keep, and Pause and Resume flip the flag and
 * pass the change on to both lists. PauseObservable reads the same flag to drop paused frames.
 */
#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay::Pause {
namespace {

struct Registry {
  // Drops destroyed targets and dead tweens first, so that the loops in Pause and Resume can use
  // every entry without a check.
  static Registry& Pruned() {
    auto& registry = App::Get<Registry>();
    std::erase_if(registry.targets, [](const Ref<Pauser>& target) { return !target; });
    std::erase_if(registry.tweens, [](const Tween& tween) { return !tween.IsAlive(); });
    return registry;
  }

  std::vector<Ref<Pauser>> targets;
  std::vector<Tween> tweens;
  bool isPause = false;
};

}  // namespace

Observable<std::int64_t> PauseObservable::EveryUpdate() {
  return engine::EveryUpdate().Where([] { return !Pauser::IsPause(); });
}

bool Pauser::IsPause() { return App::Get<Registry>().isPause; }

void Pauser::Pause() {
  Registry& registry = Registry::Pruned();
  // Calls do not nest: after two calls to Pause, one Resume ends the pause.
  if (std::exchange(registry.isPause, true)) return;
  for (const Ref<Pauser>& target : registry.targets) target->OnPause();
  for (const Tween& tween : registry.tweens) tween.Pause();
}

void Pauser::Resume() {
  Registry& registry = Registry::Pruned();
  if (!std::exchange(registry.isPause, false)) return;
  for (const Ref<Pauser>& target : registry.targets) target->OnResume();
  for (const Tween& tween : registry.tweens) tween.Play();
}

void Pauser::AddTween(Tween tween) { Registry::Pruned().tweens.push_back(std::move(tween)); }

void Pauser::RemoveTween(const Tween& tween) { std::erase(App::Get<Registry>().tweens, tween); }

Tween Pauser::Keep(Tween tween) {
  // Auto-kill has to be off before Complete, or reaching the end would kill the tween.
  tween.SetAutoKill(false).Complete();
  AddTween(tween);
  return tween;
}

void Pauser::OnStart() { Registry::Pruned().targets.emplace_back(this); }

void Pauser::OnPause() {
  for (Component* component : GetNode().GetAllInChildren<Component>()) {
    // Components that are already disabled are not recorded, so OnResume does not switch them on
    // by mistake.
    if (component->GetRole() != Role::Behaviour || !component->IsComponentEnabled()) continue;
    _pauseBehaviors.emplace_back(component);
    component->SetEnabled(false);
  }
}

void Pauser::OnResume() {
  // The exchange empties the list for the next pause. A component may be destroyed during the
  // pause, hence the check.
  for (const Ref<Component>& behavior : std::exchange(_pauseBehaviors, {})) {
    if (behavior) behavior->SetEnabled(true);
  }
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Pause
