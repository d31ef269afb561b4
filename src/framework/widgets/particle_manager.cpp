/*
 * Shows a burst of sparks where a touch begins. `Build` prepares a small pool of hidden bursts,
 * each with a paused animation. `OnUpdate` looks for a new touch, and `Emit` moves the next burst
 * there and restarts its animation, which drives `Scatter`.
 */
#include "framework/widgets/particle_manager.h"

#include <numbers>

#include "framework/style/kit.h"

namespace KELMO_APP::UI {
namespace {

constexpr int OverlappingBursts = 4;
constexpr float BurstSeconds = 0.4f;

/// Puts the sparks of a burst where they are at `t`, from 0 to 1, of their flight.
void Scatter(Node& burst, float t) {
  // The sparks are spaced evenly round a circle, 24 degrees apart for 15 of them, and end at
  // distances of 34, 51 and 68 in turn. The cubic keeps them large until late: at t = 0.5 the
  // scale is still 0.875.
  for (int i = 0; i < burst.ChildCount(); ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / burst.ChildCount();
    const float reach = (34 + 17 * (i % 3)) * t;
    burst.Child(i).SetPosition(Vec2{std::cos(angle), std::sin(angle)} * reach).SetScale(1 - t * t * t);
  }
  // Hides the burst when its flight ends; a restart from 0 shows it again.
  burst.SetActive(t < 1);
}

}  // namespace

ParticleManager& ParticleManager::Build(Node& node, std::function<TapSettings()> settings) {
  constexpr std::array Colors{Palette::Gold, Palette::Coral, Palette::Cream, Palette::Teal, Palette::Amber};
  auto& manager = node.Add<ParticleManager>();
  manager._settings = std::move(settings);
  Node& canvas = Kit::Overlay(node, "Sparks", Layer::TapEffect);
  for (int i = 0; i < OverlappingBursts; ++i) {
    Node& burst = canvas.AddChild("Burst").SetActive(false);
    for (int spark = 0; spark < BurstSize; ++spark) {
      Kit::Picture(burst, "Kit/parts/spark", At({}, {18, 18})).SetColor(Colors[spark % Colors.size()]);
    }
    const Tween flight = Animate(burst, 0, 1, BurstSeconds, [&burst](float t) { Scatter(burst, t); });
    // Without auto-kill the finished tween can be restarted, and the pause keeps it from playing
    // at build time.
    manager._bursts.push_back({burst, flight.SetEase(Ease::OutCubic).SetAutoKill(false).Pause()});
  }
  return manager;
}

std::optional<Vec2> ParticleManager::GetTouch() {
  const auto touches = Input::Touches();
  const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
  return began == touches.end() ? std::nullopt : std::optional(began->position);
}

void ParticleManager::OnUpdate() {
  const auto touch = GetTouch();
  if (touch && _canTap && GetTapSetting()) Emit(*touch);
}

void ParticleManager::Emit(Vec2 screenPoint) {
  // Bursts are used in rotation, so a fifth tap within 0.4 seconds takes over the first burst in
  // mid-flight.
  const Burst& burst = _bursts[_nextBurst++ % _bursts.size()];
  burst.node->SetWorldPosition(Camera::Main().ScreenToWorld(screenPoint));
  burst.animation.Restart();
}

}  // namespace KELMO_APP::UI
