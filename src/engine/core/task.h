#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {
namespace detail {

/// What every task keeps, whatever its result.
struct PromiseBase {
  PromiseBase() = default;

  /// A member coroutine receives its object first; it is never resumed after that object has gone.
  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Object, First>) selfAlive = first.Liveness();
  }

  struct ResumeCaller {
    PromiseBase* caller;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
      return caller ? caller->frame : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ResumeCaller final_suspend() const noexcept { return {caller}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> frame;
  PromiseBase* caller = nullptr;
  std::shared_ptr<const bool> selfAlive;
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  Task<T> get_return_object() { return Task<T>(*this); }
  void return_value(T value) { result.emplace(std::move(value)); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  Task<> get_return_object();
  void return_void() const {}
};

class Routine;

}  // namespace detail

/// The one coroutine type. A task runs when it is awaited by another or given to `Object::Start`.
///
/// Take parameters by value, and never make a capturing lambda a coroutine. When the object of a member coroutine goes
/// while it waits, whoever awaits it receives `Cancelled`.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  explicit Task(promise_type& promise) : _promise(&promise) {
    promise.frame = std::coroutine_handle<promise_type>::from_promise(promise);
  }
  Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_promise, other._promise);
    return *this;
  }
  ~Task() {
    if (_promise) _promise->frame.destroy();
  }

  bool await_ready() const {
    if (_promise->selfAlive && !*_promise->selfAlive) throw Cancelled();
    return false;
  }
  template <class Caller>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) const {
    _promise->caller = &caller.promise();
    return _promise->frame;
  }
  T await_resume() const {
    if (_promise->error) std::rethrow_exception(_promise->error);
    if constexpr (!std::is_void_v<T>) return std::move(*_promise->result);
  }

 private:
  friend class detail::Routine;
  promise_type* _promise;
};

inline Task<> detail::Promise<void>::get_return_object() { return Task<>(*this); }

/// The base of everything a task can wait for: a condition that is tested once a frame.
class Wait {
 public:
  virtual bool IsOver() = 0;

  bool await_ready() { return IsOver(); }
  template <class Waiter>
  void await_suspend(std::coroutine_handle<Waiter> waiter) {
    Park(waiter.promise());
  }
  void await_resume() const {
    if (_error) std::rethrow_exception(_error);
  }

 protected:
  ~Wait() = default;

 private:
  friend class detail::Routine;
  void Park(detail::PromiseBase& waiter);

  std::exception_ptr _error;
};

/// Waits until the test holds; goes on at once when it already does.
template <class Test>
class [[nodiscard]] WaitUntil final : public Wait {
 public:
  explicit WaitUntil(Test test) : _test(std::move(test)) {}
  bool IsOver() override { return static_cast<bool>(_test()); }

 private:
  Test _test;
};

template <class Test>
[[nodiscard]] auto WaitWhile(Test test) {
  return WaitUntil([test = std::move(test)] { return !test(); });
}

class [[nodiscard]] WaitFrames final : public Wait {
 public:
  explicit WaitFrames(int frames);
  bool IsOver() override;

 private:
  std::int64_t _end;
};

inline WaitFrames NextFrame() { return WaitFrames(1); }

/// Waits for that much frame time.
class [[nodiscard]] WaitSeconds final : public Wait {
 public:
  explicit WaitSeconds(double seconds);
  bool IsOver() override;

 private:
  double _end;
};

/// Awaiting a handle waits until its activity has ended or was stopped.
inline auto operator co_await(Handle handle) {
  return WaitUntil([handle = std::move(handle)] { return !handle.IsRunning(); });
}

/// Runs the tasks side by side until all have ended. The first error stops the others and is thrown.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest) {
  std::vector<Task<>> tasks;
  tasks.push_back(std::move(first));
  (tasks.push_back(std::move(rest)), ...);
  return WhenAll(std::move(tasks));
}

/// Runs the task, but stops it and throws `TimedOut` after that much frame time.
Task<> WithTimeout(Task<> task, double seconds);

template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
  std::optional<T> result;
  constexpr auto keep = [](Task<T> source, std::optional<T>* into) -> Task<> { into->emplace(co_await source); };
  co_await WithTimeout(keep(std::move(task), &result), seconds);
  co_return std::move(*result);
}

namespace detail {

/// Resumes the routines whose waits are over, in the order in which they were started.
class Scheduler {
 public:
  void Add(std::shared_ptr<Routine> routine) { _routines.push_back(std::move(routine)); }
  void Step();

 private:
  std::vector<std::shared_ptr<Routine>> _routines;
};

}  // namespace detail
}  // namespace engine
