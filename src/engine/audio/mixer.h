#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace engine {

inline constexpr int SampleRate = 48000;
inline constexpr int BlockFrames = 256;

/// One sample for each ear.
struct StereoFrame {
  float left = 0;
  float right = 0;
};

/// What the main thread and the mixer share of one sound. Frames are counted from where the sound was started.
struct Voice {
  static constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();

  /// Frame n lies at `(offset + n) % size`. That serves a whole decoded cue, a loop and a stream's ring alike.
  std::shared_ptr<const std::vector<StereoFrame>> frames;
  std::int64_t offset = 0;

  // Written by the main thread.
  std::atomic<std::int64_t> available = 0;
  std::atomic<std::int64_t> length = Endless;
  std::atomic<float> volume = 1;
  std::atomic<bool> paused = false;
  std::atomic<bool> stopped = false;

  // Written by the mixer.
  std::atomic<std::int64_t> played = 0;
  /// The output frame on which frame 0 would have fallen, had the voice never waited.
  std::atomic<std::int64_t> origin = 0;
  float gain = 0;
};

/// Tells how far the output has got at any moment, from the times at which it asks for blocks. Those times are ragged
/// and the device's crystal is a little off, so a second-order locked loop follows the offset between the two clocks.
class AudioClock {
 public:
  /// The output asked for the block that begins at `frame`. For the mixing thread.
  void Observe(std::int64_t frame, double now);
  /// For any thread.
  double FrameAt(double now) const { return (now - _offset) * SampleRate; }

 private:
  std::atomic<double> _offset = 0;
  double _drift = 0;
  double _bias = 0;
  /// How many blocks the estimate rests on: few when locking on, so that it moves fast, then many.
  double _memory = 0;
};

/// Adds the voices together. `Mix` is for the output's thread and neither locks nor allocates; the rest is for the
/// main thread.
class Mixer {
 public:
  /// Fills the next block of the output; `now` is the time in seconds.
  void Mix(std::span<StereoFrame> block, double now);

  /// The voice begins with the next block. False if there is no room.
  bool Add(std::shared_ptr<Voice> voice);
  /// Frees the voices that `Mix` has finished with.
  void Collect();
  /// While suspended, every voice waits as if paused.
  void Suspend(bool suspended) { _suspended = suspended; }
  const AudioClock& Clock() const { return _clock; }

 private:
  struct Slot {
    /// Set by the main thread, cleared by the mixing thread.
    std::atomic<Voice*> active = nullptr;
    std::shared_ptr<Voice> owner;
  };

  /// Returns whether the voice goes on.
  bool MixVoice(Voice& voice, std::span<StereoFrame> block) const;
  void Limit(std::span<StereoFrame> block);

  std::array<Slot, 64> _slots;
  std::atomic<bool> _suspended = false;
  AudioClock _clock;
  std::int64_t _frame = 0;
  float _limiterGain = 1;
};

}  // namespace engine
