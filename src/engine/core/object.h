#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;

using Action = std::function<void()>;

/// Something that goes on over frames until it ends or is stopped: a routine, a subscription, a tween.
class Activity {
 public:
  virtual ~Activity() = default;

  bool IsRunning() const { return _running; }
  void Stop() {
    if (std::exchange(_running, false)) OnStop();
  }

 protected:
  virtual void OnStop() {}

 private:
  bool _running = true;
};

/// Lets its holder watch or stop an activity. Dropping a handle leaves the activity running.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Activity> activity) : _activity(std::move(activity)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<Activity> _activity;
};

/// The base of whatever a `Ref` can point at. An object owns activities, which stop when it goes.
/// A plain `Object` member serves as a scope: `StopActivities` ends all that was started on it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

  /// Runs the task to its first wait now, and from there a step each frame for as long as this object lives.
  Handle Start(Task<> task);

  /// Wraps a callback so that it does nothing once this object is gone.
  template <class F>
  auto Owned(F callback) const {
    return [alive = Liveness(), callback = std::move(callback)](auto&&... arguments)
      requires std::invocable<const F&, decltype(arguments)...>
    {
      if (*alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  Handle Adopt(const std::shared_ptr<Activity>& activity);
  void StopActivities();

  /// Stops the activities and empties every `Ref`. Owners call it before the derived parts are destroyed.
  void Retire();

  /// A flag that outlives this object and tells whether it is still there.
  std::shared_ptr<const bool> Liveness() const;

 private:
  mutable std::shared_ptr<bool> _alive;
  std::vector<Handle> _activities;
  bool _retired = false;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak pointer to an `Object`: it tests false once its target is gone, and throws when followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target), _alive(target ? target->Liveness() : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowEmptyRef();
    return _target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace engine
