/*
 * Builds frame and timer streams on the app's shared Ticks, with separate state for each
 * subscription.
 */
#include "engine/core/stream.h"

namespace engine {
namespace {

Observable<std::int64_t> FromNextFrame(Subject<std::int64_t> detail::Ticks::* tick) {
  return Observable<std::int64_t>([tick](Sink<std::int64_t> out) {
    // A tick later in the subscribing frame is dropped: subscribed in frame 7, the first value is
    // 8.
    const auto isLater = [start = Time::Frame()](std::int64_t frame) { return frame > start; };
    (App::Get<detail::Ticks>().*tick).Where(isLater).Attach(std::move(out));
  });
}

}  // namespace

Observable<std::int64_t> EveryUpdate() { return FromNextFrame(&detail::Ticks::update); }
Observable<std::int64_t> EveryLateUpdate() { return FromNextFrame(&detail::Ticks::lateUpdate); }

Observable<> Timer(double seconds) { return Interval(seconds).Take(1); }

Observable<> Interval(double seconds) {
  return Observable<>([seconds](Sink<Unit> out) {
    auto tick = [seconds, wait = WaitSeconds(seconds)](std::int64_t, const Sink<Unit>& sink) mutable {
      if (!wait.IsOver()) return;
      // The next wait counts from now, so overshoot adds up: with 0.1 s frames, 0.25 s fires at
      // 0.3, then 0.6.
      wait = WaitSeconds(seconds);
      sink.next({});
    };
    EveryUpdate().Pipe<Unit>(std::move(tick)).Attach(std::move(out));
  });
}

}  // namespace engine
