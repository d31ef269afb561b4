/*
 * Checks the music's clock against a simulated sound device and counts what the mixing allocates.
 * Each game frame first lets the device take every block due by then and only afterwards steps the
 * app. Both budgets drive the same class: one looks at how far the position's error strays from
 * its mean, the other at the allocations summed over the mixer calls.
 */
#include <numeric>
#include <random>

#include "bench/budget.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace {

using namespace engine;

/// Music on a simulated device that runs 100 ppm fast and asks for each block up to 4 ms late.
class SimulatedOutput {
 public:
  SimulatedOutput() {
    Audio::Instance().AddCueSheet("music", "Cri/jingle_setting.acb");
    _playback = _player.Play();
  }

  /// Runs the device up to `time`, then a frame of the game.
  void RunFrameAt(double time) {
    while (_nextCall <= time) {
      const std::size_t allocations = bench::AllocationCount();
      _mixer.Mix(_block, _nextCall);
      _allocations += bench::AllocationCount() - allocations;
      // Worked out from the block count, not from the last call, so that one block's lateness does
      // not carry over to the next.
      _nextCall = ++_blocks * BlockFrames / (SampleRate * Speed) + _lateness(_random);
    }
    _now = time;
    _app.Step();
  }

  double ErrorMs() const { return _playback.PositionMs() - _now * Speed * 1000; }
  double MixerAllocations() const { return static_cast<double>(_allocations); }

 private:
  static constexpr double Speed = 1.0001;

  App _app;
  double _now = 0;
  // The callback keeps `this` and reads `_now`, so the object must not move.
  Mixer& _mixer = Audio::Instance().Connect([this] { return _now; });
  CuePlayer _player{"music", "bgm"};
  Playback _playback;
  std::array<StereoFrame, BlockFrames> _block;
  std::mt19937 _random{1};
  std::uniform_real_distribution<double> _lateness{0, 0.004};
  double _blocks = 0;
  // Draws from `_random` and `_lateness`, which therefore have to be declared above it.
  double _nextCall = _lateness(_random);
  std::size_t _allocations = 0;
};

const bench::Budget clockError("audio_clock_p99_ms", 0.3, [] {
  SimulatedOutput output;
  std::vector<double> errors;
  for (int frame = 1; frame <= 5 * 60 * 60; ++frame) {
    output.RunFrameAt(frame / 60.0);
    // The first five seconds are left out.
    if (frame > 5 * 60) errors.push_back(output.ErrorMs());
  }
  // A constant lag is no fault of the clock: errors of 10.1 and 10.3 ms have the mean 10.2 and
  // count as 0.1 each.
  const double offset = std::reduce(errors.begin(), errors.end()) / static_cast<double>(errors.size());
  for (double& error : errors) error = std::abs(error - offset);
  return bench::Percentile(errors, 0.99);
});

const bench::Budget allocations("audio_mix_allocations", 0, [] {
  SimulatedOutput output;
  for (int frame = 1; frame <= 10 * 60; ++frame) output.RunFrameAt(frame / 60.0);
  return output.MixerAllocations();
});

}  // namespace
