#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace engine {

/// The default sound device, which plays a mixer on a thread of its own for as long as this object lives.
class AudioDevice {
 public:
  /// Throws `AudioError` if there is no device to open.
  explicit AudioDevice(Mixer& mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// The clock, in seconds, whose times go to the mixer.
  static double Now();
  /// A block waits behind the one being played, and the system's own mixer holds about one more.
  static constexpr double LatencyMs = 2 * 1000.0 * BlockFrames / SampleRate;

 private:
  std::uint32_t _id = 0;
};

}  // namespace engine
