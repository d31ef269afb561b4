/*
 * Sums the active voices into each output block, limits the result and keeps an estimate of how
 * output frames relate to the caller's clock. The main thread puts voices into slots, and the
 * mixing thread clears a slot's pointer when its voice is over. The main thread then frees the
 * voice, so that the mixing thread never has to.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

static_assert(std::atomic<double>::is_always_lock_free && std::atomic<std::int64_t>::is_always_lock_free);

void AudioClock::Observe(std::int64_t frame, double now) {
  constexpr double ShortMemory = 32;
  constexpr double LongMemory = 2000;
  constexpr double LostSeconds = 0.15;
  constexpr double SlippedSeconds = 0.005;
  constexpr double LargestDrift = 0.001 * BlockFrames / SampleRate;

  const double measured = now - static_cast<double>(frame) / SampleRate;
  const double expected = _offset + _drift;
  const double error = measured - expected;
  if (_memory == 0 || std::abs(error) > LostSeconds) {
    _offset = measured;
    _bias = 0;
    _memory = ShortMemory;
    return;
  }

  // An error that stays on one side is no jitter: the device dropped out for a moment.
  _bias += (error - _bias) / (2 * ShortMemory);
  _memory = std::abs(_bias) > SlippedSeconds ? ShortMemory : std::min(_memory + 1, LongMemory);

  // These gains make the loop a running least-squares line through the last `_memory` blocks.
  const double weight = 1 / (_memory * (_memory + 1));
  // At a memory of 33 blocks the offset takes 130/1122, about 12%, of the error; at 2000 it takes
  // about 0.2%.
  _offset = expected + error * (4 * _memory - 2) * weight;
  _drift = std::clamp(_drift + error * 6 * weight, -LargestDrift, LargestDrift);
}

void Mixer::Mix(std::span<StereoFrame> block, double now) {
  _clock.Observe(_frame, now);
  std::ranges::fill(block, StereoFrame{});
  for (Slot& slot : _slots) {
    Voice* voice = slot.active;
    if (voice && !MixVoice(*voice, block)) slot.active = nullptr;
  }
  Limit(block);
  _frame += std::ssize(block);
}

bool Mixer::MixVoice(Voice& voice, std::span<StereoFrame> block) const {
  const std::int64_t played = voice.played;
  const bool stopped = voice.stopped;
  const bool silenced = stopped || voice.paused || _suspended;

  // Gain glides across the block, which keeps stops and pauses from clicking; only a first attack comes at once.
  const float target = silenced ? 0 : voice.volume.load();
  const float from = played == 0 ? target : voice.gain;
  const float step = (target - from) / static_cast<float>(block.size());
  const std::int64_t ready = std::min(voice.available.load(), voice.length.load()) - played;
  // A silenced voice still plays one block while it fades, then stands still with its place kept.
  const std::int64_t count = silenced && from == 0 ? 0 : std::min(ready, std::ssize(block));

  const std::vector<StereoFrame>& frames = *voice.frames;
  std::int64_t index = (voice.offset + played) % std::ssize(frames);
  for (std::int64_t i = 0; i < count; ++i) {
    const float gain = from + step * static_cast<float>(i);
    block[i].left += frames[index].left * gain;
    block[i].right += frames[index].right * gain;
    if (++index == std::ssize(frames)) index = 0;
  }

  voice.gain = target;
  // A block starting at output frame 1000 that brings a voice from 100 to 356 played gives 1256 -
  // 356 = 900; each block of 256 spent waiting moves this on by 256.
  voice.origin = _frame + std::ssize(block) - (played + count);
  voice.played = played + count;
  return !stopped && played + count < voice.length;
}

void Mixer::Limit(std::span<StereoFrame> block) {
  constexpr float Recovery = 1.0F / (0.05F * SampleRate);
  for (StereoFrame& frame : block) {
    const float peak = std::max({std::abs(frame.left), std::abs(frame.right), 1.0F});
    // The gain drops at once to fit a peak but climbs back slowly: a peak of 2 gives 0.5, and the
    // next quiet frame regains 1/2400 of the missing half.
    _limiterGain = std::min(_limiterGain + (1 - _limiterGain) * Recovery, 1 / peak);
    frame.left *= _limiterGain;
    frame.right *= _limiterGain;
  }
}

bool Mixer::Add(std::shared_ptr<Voice> voice) {
  const auto slot = std::ranges::find_if(_slots, [](const Slot& candidate) { return !candidate.active; });
  if (slot == _slots.end()) return false;
  slot->owner = std::move(voice);
  // The owner is set first, as the mixing thread may use the voice as soon as this pointer is
  // visible.
  slot->active = slot->owner.get();
  return true;
}

void Mixer::Collect() {
  for (Slot& slot : _slots) {
    if (!slot.active) slot.owner.reset();
  }
}

}  // namespace engine
