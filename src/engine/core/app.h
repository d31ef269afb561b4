#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class Node;

/// The places in a frame where a `System` can run.
enum class Phase { Input, Io, Tweens, Layout };

/// A service that works once a frame. It is usually a singleton, and then runs from its first `App::Get` on.
class System : public Object {
 public:
  explicit System(Phase phase);
  virtual void OnFrame() = 0;
  virtual void OnApplicationPause(bool /*paused*/) {}
};

/// One run of the game: the node tree, the frame loop and every singleton. Only one exists at a time, and nothing
/// outlives it, so a test can restart the game by building another.
class App {
 public:
  App();
  ~App();

  static App& Current();
  static bool Exists();

  /// The singleton of type T, made on first use. One that cannot be default-constructed must have been provided.
  template <class T>
  static T& Get() {
    if (T* existing = Find<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>();
    } else {
      ThrowMissing(typeid(T).name());
    }
  }

  /// The singleton of type T if it has been made, else null.
  template <class T>
  static T* Find() {
    return static_cast<T*>(FindSlot(SlotOf<T>()));
  }

  /// Makes the singleton of type T, or replaces it, as a `Made` built from the arguments.
  template <class T, class Made = T, class... Arguments>
  static Made& Provide(Arguments&&... arguments) {
    const auto made = std::make_shared<Made>(std::forward<Arguments>(arguments)...);
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, Made>) object = made.get();
    Current().Store({SlotOf<T>(), std::shared_ptr<T>(made), object});
    return *made;
  }

  /// Destroys the singleton of type T; the next `Get` makes a new one.
  template <class T>
  static void Forget() {
    Current().Remove(SlotOf<T>());
  }

  static Node& Root();

  /// Runs one frame, up to but not including drawing, `realSeconds` after the last.
  void Step(double realSeconds = 1.0 / 60);

  /// Tells every system and component that the app went to the background or came back.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }
  void SetFocused(bool focused);

  /// Asks whoever runs the frames to stop.
  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }

  /// Receives the message of every error that nothing caught.
  void SetErrorHook(std::function<void(const std::string&)> hook) { _errorHook = std::move(hook); }

 private:
  friend class Node;
  friend class System;
  friend struct Time;
  friend void ReportError(const std::exception_ptr& error);

  struct Singleton {
    std::size_t slot;
    std::shared_ptr<void> instance;
    Object* object;
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  static std::size_t NewSlot();
  static void* FindSlot(std::size_t slot);
  [[noreturn]] static void ThrowMissing(const char* type);
  void Store(Singleton singleton);
  void Remove(std::size_t slot);

  void AdvanceTime(double realSeconds);
  void RunSystems(Phase phase);
  void Broadcast(void (Component::*hook)(bool), bool value);
  void DestroyDoomedNodes();

  std::vector<void*> _slots;
  std::vector<Singleton> _singletons;
  std::vector<std::pair<Phase, Ref<System>>> _systems;
  std::unique_ptr<Node> _root;
  std::vector<Component*> _updating;
  std::vector<Ref<Node>> _doomed;
  std::function<void(const std::string&)> _errorHook;
  std::int64_t _frame = 0;
  double _delta = 0;
  double _now = 0;
  double _realTime = 0;
  bool _paused = false;
  bool _quitting = false;
};

struct Time {
  /// A long stall counts as this much frame time, so that nothing leaps.
  static constexpr double MaxDelta = 0.1;

  static std::int64_t Frame();
  /// The frame time of this frame, in seconds.
  static float Delta();
  /// The sum of all frame times.
  static double Now();
  /// Seconds from the start of the app to this frame, stalls and time in the background included.
  static double RealTime();
};

/// The game's random source. Not for keys or IVs.
class Random {
 public:
  static void Seed(std::uint32_t seed) { Generator().seed(seed); }
  /// From `min` up to but not including `end`; `min` when that range is empty.
  static int Range(int min, int end);
  static float Range(float min, float max);
  static std::mt19937& Generator() { return App::Get<Random>()._generator; }

 private:
  std::mt19937 _generator{std::random_device()()};
};

}  // namespace engine
