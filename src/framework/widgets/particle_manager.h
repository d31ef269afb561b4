#pragma once

#include "framework/utility/singleton.h"

namespace KELMO_APP::UI {

/// The sparks that fly from the player's finger.
class ParticleManager : public SingletonComponent<ParticleManager> {
 public:
  static constexpr int BurstSize = 15;

  /// The player's two settings.
  struct TapSettings {
    bool menu;
    bool melodyPlay;
  };

  static ParticleManager& Build(Node& node, std::function<TapSettings()> settings);

  /// Off while something such as a web page covers the screen.
  bool CanTap() const { return _canTap; }
  void SetCanTap(bool canTap) { _canTap = canTap; }
  /// On while the drums take touches.
  bool IsMelodyPlay() const { return _isMelodyPlay; }
  void SetMelodyPlay(bool isMelodyPlay) { _isMelodyPlay = isMelodyPlay; }

  bool GetTapSetting() const { return _isMelodyPlay ? _settings().melodyPlay : _settings().menu; }
  /// The first touch that began in this frame.
  static std::optional<Vec2> GetTouch();

 private:
  void OnUpdate() override;
  void Emit(Vec2 screenPoint);

  struct Burst {
    Ref<Node> node;
    Tween animation;
  };

  std::function<TapSettings()> _settings;
  std::vector<Burst> _bursts;
  std::size_t _nextBurst = 0;
  bool _canTap = true;
  bool _isMelodyPlay = false;
};

/// Goes beside a web view, and keeps the sparks off while it is there.
class UniWebViewObserver : public Component {
  void OnEnable() override { AllowSparks(false); }
  void OnDisable() override { AllowSparks(true); }
  static void AllowSparks(bool allow) {
    if (auto* particles = ParticleManager::Find()) particles->SetCanTap(allow);
  }
};

}  // namespace KELMO_APP::UI
