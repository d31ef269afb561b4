/*
 * Sleeps until each frame is due, and turns uneven clock readings into steady steps while carrying
 * the remainder over.
 */
#include "engine/window/frame_pacer.h"

#include <thread>
#include <utility>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double Jitter = 0.003;
constexpr double CatchUpShare = 0.1;
// Slightly shorter than a 60 Hz frame, so the sleep does not hold such a display back.
constexpr double FastestDisplayPeriod = 1.0 / 61;

}  // namespace

void FramePacer::Wait(bool displayPaces) {
  const auto period =
      std::chrono::duration_cast<Clock::duration>(Seconds(displayPaces ? FastestDisplayPeriod : Period));
  // A late frame restarts the schedule from now, so no burst of short frames follows.
  _due = std::max(_due + period, Clock::now());
  std::this_thread::sleep_until(_due);
}

double FramePacer::Measure(Clock::time_point now) {
  const Clock::time_point last = std::exchange(_last, now);
  _owed += last == Clock::time_point() ? Period : Seconds(now - last).count();
  const double excess = _owed - Period;
  // A reading 2 ms over adds only 0.2 ms to the step; 1.8 ms stay owed.
  const double step = std::abs(excess) < Jitter ? Period + excess * CatchUpShare : std::max(_owed, 0.0);
  _owed -= step;
  return step;
}

}  // namespace engine
