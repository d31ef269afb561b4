#pragma once

#include <chrono>

namespace engine {

/// Holds the frames to 60 a second and measures them.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double Period = 1.0 / 60;

  /// Sleeps until the next frame is due. When the display sets the pace, this only guards against one that does not.
  void Wait(bool displayPaces);

  /// The frame time for a frame that starts at `now`. The scheduler's jitter is evened out, since it would show as
  /// stutter, but no time is lost: the sum keeps to the clock.
  double Measure(Clock::time_point now);

 private:
  Clock::time_point _due;
  Clock::time_point _last;
  double _owed = 0;
};

}  // namespace engine
