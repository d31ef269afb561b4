#pragma once

#include "framework/input/input_layers.h"

namespace KELMO_APP::UI {

/// Claims the back key, for a button or an action of its own.
class BackKeySubscriber : public Component {
 public:
  struct Options {
    /// The button that a press clicks; without one, `action` runs.
    Ref<Button> target;
    Action action;
    /// After one press, wait until the set of subscribers changes.
    bool isOnceClick = true;
    /// Ignore presses while the nearest canvas group above the target takes no touches.
    bool isCanvasGroup = false;
    /// Register while enabled; otherwise the owner does it.
    bool isAutomatic = true;
    int priority = 0;
  };

  explicit BackKeySubscriber(Options options) : _options(std::move(options)) {}

  /// The layers of the nearest register at or above this node.
  AttributeFlag Flag() const;
  bool IsEnabledUI() const;
  bool IsBackKeyLocked() const { return _onIsBackKeyLocked && _onIsBackKeyLocked(); }
  void SetBackKeyLock(std::function<bool()> test) { _onIsBackKeyLocked = std::move(test); }
  bool IsOnceClick() const { return _options.isOnceClick; }
  bool IsAutomatic() const { return _options.isAutomatic; }
  int Priority() const { return _options.priority; }
  void OnEvent() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Options _options;
  std::function<bool()> _onIsBackKeyLocked;
};

/// Gives the back key to the subscriber registered last. When that one declines, the press is dropped.
class BackKeyObserver : public SingletonComponent<BackKeyObserver> {
 public:
  void Register(BackKeySubscriber& subscriber);
  void Unregister(BackKeySubscriber& subscriber);
  void Discard();
  /// Puts the highest priority last, keeping the order among equals.
  void Sort();

 private:
  void OnUpdate() override;
  bool MayServe(const BackKeySubscriber& subscriber) const;

  std::vector<Ref<BackKeySubscriber>> _backKeySubscribers;
  bool _isOnceClick = false;
};

struct ApplicationQuitConfirmation {
  static void OnApplicationQuitConfirmation();
};

}  // namespace KELMO_APP::UI

namespace KELMO_APP::ExternalDeviceController {

/// Marks a control for an external controller, of which the game supports none.
class DeviceControllerSubscriber : public Component {};

}  // namespace KELMO_APP::ExternalDeviceController
