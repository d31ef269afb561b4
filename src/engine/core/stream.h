#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

/// The value of a stream that only says "now".
struct Unit {
  bool operator==(const Unit&) const = default;
};

/// The receiving end of a stream. All the stages of one subscription share its `life`.
template <class T>
struct Sink {
  std::shared_ptr<Activity> life;
  std::function<void(const T&)> next;
  Action done;
};

namespace detail {

/// Callbacks may leave out a value that they do not need.
template <class F, class T>
decltype(auto) CallWith(F& callback, const T& value) {
  if constexpr (std::is_invocable_v<F&, const T&>) {
    return callback(value);
  } else {
    return callback();
  }
}

}  // namespace detail

/// A stream of values that can be subscribed to any number of times.
template <class T = Unit>
class Observable {
 public:
  explicit Observable(std::function<void(Sink<T>)> attach) : _attach(std::move(attach)) {}

  /// Calls `onNext` with each value until the stream completes, the handle is stopped or the owner goes.
  template <class F>
  Handle Subscribe(Object& owner, F onNext, Action onCompleted = {}) const {
    const auto life = std::make_shared<Activity>();
    Handle handle = owner.Adopt(life);
    Attach({life,
            [life, onNext = std::move(onNext)](const T& value) mutable {
              if (life->IsRunning()) detail::CallWith(onNext, value);
            },
            [life, onCompleted = std::move(onCompleted)] {
              if (!life->IsRunning()) return;
              life->Stop();
              if (onCompleted) onCompleted();
            }});
    return handle;
  }

  void Attach(Sink<T> sink) const { _attach(std::move(sink)); }

  /// The base of the operators: each subscription gets its own copy of `stage(value, out)`.
  template <class U = T, class Stage>
  Observable<U> Pipe(Stage stage) const {
    return Observable<U>([source = *this, stage = std::move(stage)](Sink<U> out) {
      source.Attach({out.life, [stage = stage, out](const T& value) mutable { stage(value, out); }, out.done});
    });
  }

  template <class F>
  Observable Where(F test) const {
    return Pipe([test = std::move(test)](const T& value, const Sink<T>& out) mutable {
      if (detail::CallWith(test, value)) out.next(value);
    });
  }

  template <class F>
  auto Select(F map) const {
    using U = std::decay_t<decltype(detail::CallWith(map, std::declval<const T&>()))>;
    return Pipe<U>(
        [map = std::move(map)](const T& value, const Sink<U>& out) mutable { out.next(detail::CallWith(map, value)); });
  }

  Observable Skip(int count) const {
    return Where([count]() mutable { return count <= 0 || count-- <= 0; });
  }

  Observable Take(int count) const {
    return Pipe([count](const T& value, const Sink<T>& out) mutable {
      if (count <= 0) return;
      const bool last = --count == 0;
      out.next(value);
      if (last) out.done();
    });
  }

  Observable DistinctUntilChanged() const {
    return Where([last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
  }

  /// Passes a value, then drops the others for that much frame time.
  Observable ThrottleFirst(double seconds) const {
    return Where([seconds, reopening = 0.0]() mutable {
      if (Time::Now() < reopening) return false;
      reopening = Time::Now() + seconds;
      return true;
    });
  }

  /// The values of both streams; completes when both have. Both feed one downstream, so that an operator after the
  /// merge keeps one state for the two.
  Observable Merge(Observable other) const {
    return Observable([first = *this, second = std::move(other)](Sink<T> out) {
      const auto next = std::make_shared<std::function<void(const T&)>>(std::move(out.next));
      const Sink<T> shared{out.life, [next](const T& value) { (*next)(value); },
                           [open = std::make_shared<int>(2), done = std::move(out.done)] {
                             if (--*open == 0) done();
                           }};
      first.Attach(shared);
      second.Attach(shared);
    });
  }

  /// The next value. Throws `Cancelled` when the stream completes without one.
  Task<T> First() const { return FirstOf(*this); }

 private:
  static Task<T> FirstOf(Observable stream) {
    std::optional<T> first;
    Object scope;
    co_await stream.Take(1).Subscribe(scope, [&](const T& value) { first = value; });
    if (!first) throw Cancelled();
    co_return std::move(*first);
  }

  std::function<void(Sink<T>)> _attach;
};

namespace detail {

/// The subscribers of a subject. Any of them may leave, join or destroy the subject while a value is going round.
template <class T>
class Audience {
 public:
  void Add(Sink<T> sink) {
    if (latest) Guarded([&, value = *latest] { sink.next(value); });
    if (completed) return Guarded(sink.done);
    Prune();
    _sinks.push_back(std::make_unique<Sink<T>>(std::move(sink)));
  }

  template <class F>
  void Each(F visit) {
    ++_dispatching;
    for (std::size_t i = 0, count = _sinks.size(); i < count; ++i) {
      if (_sinks[i]->life->IsRunning()) Guarded([&] { visit(*_sinks[i]); });
    }
    --_dispatching;
    Prune();
  }

  std::optional<T> latest;  ///< What a newcomer receives at once.
  bool completed = false;

 private:
  void Prune() {
    if (_dispatching > 0) return;
    std::erase_if(_sinks, [this](const auto& sink) { return completed || !sink->life->IsRunning(); });
  }

  std::vector<std::unique_ptr<Sink<T>>> _sinks;
  int _dispatching = 0;
};

}  // namespace detail

/// A stream that its holder feeds. Hand it out as a `const Observable<T>&`.
template <class T = Unit>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<detail::Audience<T>>()) {}
  Subject(const Subject&) = delete;
  Subject(Subject&&) = default;
  Subject& operator=(Subject&&) = default;

  void OnNext(const T& value = {}) const {
    const auto audience = _audience;
    if (!audience->completed) audience->Each([&](const Sink<T>& sink) { sink.next(value); });
  }

  void OnCompleted() const {
    const auto audience = _audience;
    if (!std::exchange(audience->completed, true)) audience->Each([](const Sink<T>& sink) { sink.done(); });
  }

 protected:
  std::shared_ptr<detail::Audience<T>> _audience;

 private:
  explicit Subject(std::shared_ptr<detail::Audience<T>> audience)
      : Observable<T>([audience](Sink<T> sink) { std::shared_ptr(audience)->Add(std::move(sink)); }),
        _audience(std::move(audience)) {}
};

/// Emits one value and completes; whoever subscribes later still receives it.
template <class T = Unit>
class OneShot : public Subject<T> {
 public:
  bool HasFired() const { return this->_audience->latest.has_value(); }

  void Fire(T value = {}) const {
    if (HasFired()) return;
    const auto audience = this->_audience;
    audience->latest = value;
    audience->completed = true;
    audience->Each([&](const Sink<T>& sink) {
      Guarded([&] { sink.next(value); });
      sink.done();
    });
  }

 private:
  using Subject<T>::OnNext;
  using Subject<T>::OnCompleted;
};

/// A value that can be watched: a subscriber receives it at once, and then each change.
template <class T>
class ReactiveProperty : public Subject<T> {
 public:
  ReactiveProperty(T value = {}) { this->_audience->latest = std::move(value); }

  const T& Value() const { return *this->_audience->latest; }
  void SetValue(T value) {
    if (value != Value()) SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    this->_audience->latest = value;
    OnNext(value);
  }

 private:
  using Subject<T>::OnNext;
};

/// The frame number at each update (or late update), from the frame after the subscription on.
Observable<std::int64_t> EveryUpdate();
Observable<std::int64_t> EveryLateUpdate();

/// One value after that much frame time.
Observable<> Timer(double seconds);

/// A value each time that much frame time has passed.
Observable<> Interval(double seconds);

namespace detail {

struct Ticks {
  Subject<std::int64_t> update;
  Subject<std::int64_t> lateUpdate;
};

}  // namespace detail
}  // namespace engine
