/*
 * Computes tones and noise from formulas, one value per frame for both channels, and adds effects
 * to finished sounds in place. Glide and Envelope answer for any moment, while phases, noise and
 * filters carry state from one sample to the next, so samples must be made in order. The glides,
 * noise and resonators also serve the speech.
 */
#include "pack/sounds/synth.h"

#include <algorithm>
#include <array>

namespace pack {
namespace {

/// One point of a wave, built from harmonics so that high notes do not alias.
double WaveAt(Wave wave, double phase, double hertz) {
  constexpr double HighestHarmonic = 9000;
  constexpr int MostHarmonics = 24;
  double sum = std::sin(phase);
  if (wave == Wave::Sine) return sum;
  const int step = wave == Wave::Saw ? 1 : 2;
  // Saw takes every harmonic, the others odd ones only. At 1000 Hz a saw stops at the eighth, just
  // below the limit.
  for (int n = 1 + step; n <= MostHarmonics && n * hertz < HighestHarmonic; n += step) {
    // Triangle harmonics change sign by turns: -1/9 for the third, 1/25 for the fifth.
    sum += std::sin(n * phase) / (wave != Wave::Triangle ? n : n % 4 == 1 ? n * n : -n * n);
  }
  return sum;
}

/// Fills both channels from a function of the time in seconds.
Sound Sample(double seconds, auto signal) {
  Sound sound;
  sound.Resize(ToFrames(seconds));
  for (std::size_t i = 0; i < sound.Frames(); ++i) {
    sound.samples[2 * i] = sound.samples[2 * i + 1] = static_cast<float>(signal(static_cast<double>(i) / SampleRate));
  }
  return sound;
}

}  // namespace

double Glide::At(double progress) const {
  const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(hertz.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  // There is no next frequency to glide to, also when the list has just one. An empty list is not
  // allowed.
  if (index + 1 == hertz.size()) return hertz.back();
  // Equal steps in ratio, not in hertz: halfway from 200 to 400 is 283.
  return hertz[index] * std::pow(hertz[index + 1] / hertz[index], place - static_cast<double>(index));
}

double Envelope::At(double time) const {
  if (time < attack) return time / attack;
  // Falls evenly in decibels: -30 dB halfway through the decay.
  return time < attack + hold ? 1 : FromDecibels(-60 * (time - attack - hold) / decay);
}

std::pair<double, double> Resonator::Step(double input, double hertz, double q) {
  // The limit of 0.45, or 21600 Hz, keeps the tangent away from its pole at half the sample rate.
  const double g = std::tan(Turn / 2 * std::min(hertz / SampleRate, 0.45));
  // Both outputs depend on each other within the same sample; the division solves that without a
  // delay. Each call advances the state, so a filter should be stepped once per sample.
  const double band = (_bandState + g * (input - _lowState)) / (1 + g * (g + 1 / q));
  const double low = _lowState + g * band;
  _bandState = 2 * band - _bandState;
  _lowState = 2 * low - _lowState;
  // Dividing by q holds the band's peak at 1, whereas the low output rises to q at `hertz`.
  return {low, band / q};
}

double Resonator::Low(double input, double hertz, double q) { return Step(input, hertz, q).first; }
double Resonator::Band(double input, double hertz, double q) { return Step(input, hertz, q).second; }

Sound Synthesise(const Tone& tone) {
  double phase = 0;
  return Sample(tone.envelope.Length(), [&](double time) {
    const double wobble = 1 + tone.vibrato * std::sin(Turn * tone.vibratoHertz * time);
    const double hertz = tone.pitch.At(time / tone.glideSeconds) * wobble;
    phase += Turn * hertz / SampleRate;
    const double envelope = tone.envelope.At(time);
    // Overtones fade faster than the pitch: each has 0.75 of the one before at full strength, but
    // about 0.07 at -60 dB.
    const double falloff = 0.75 * std::pow(envelope, 0.35);
    double sum = WaveAt(tone.wave, phase, hertz);
    double strength = 1;
    for (const double overtone : tone.overtones) sum += (strength *= falloff) * std::sin(overtone * phase);
    return sum * envelope;
  });
}

Sound SynthesiseNoise(const Glide& centre, double q, const Envelope& envelope) {
  Noise noise;
  Resonator filter;
  return Sample(envelope.Length(), [&](double time) {
    return filter.Band(noise.Next(), centre.At(time / envelope.Length()), q) * envelope.At(time);
  });
}

void Saturate(Sound& sound, double amount) {
  // Relative to the peak, so `amount` acts alike on quiet and loud sounds. The new peak is
  // tanh(amount), 0.76 for 1. The sound must not be silent.
  const auto gain = static_cast<float>(amount / sound.Peak());
  for (float& sample : sound.samples) sample = std::tanh(sample * gain);
}

void AddReverb(Sound& sound, double wet) {
  constexpr double RingSeconds = 0.9;
  constexpr std::array<std::size_t, 8> EchoFrames{1051, 1213, 1381, 1553, 1699, 1877, 2053, 2251};
  // Makes room for the ring after the end.
  sound.Resize(sound.Frames() + ToFrames(RingSeconds));
  // The echoes read this copy, so none of them feeds another.
  const std::vector<float> dry = sound.samples;
  // Each echo feeds back on itself, a little duller every time, and goes to the left and the right by turns.
  for (std::size_t echo = 0; echo < EchoFrames.size(); ++echo) {
    std::vector<double> line(EchoFrames[echo]);
    // Set so that each line loses 60 dB in 0.9 s, whatever its length: 1051 frames give about 0.85
    // per pass.
    const double feedback = FromDecibels(-60 * static_cast<double>(line.size()) / SampleRate / RingSeconds);
    double dulled = 0;
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
      // Holds what was written one line length ago; it is read first, then overwritten.
      double& delayed = line[i % line.size()];
      dulled += (delayed - dulled) * 0.55;
      delayed = (dry[2 * i] + dry[2 * i + 1]) / 2 - dulled * feedback;
      sound.samples[2 * i + echo % 2] += static_cast<float>(dulled * wet / 3);
    }
  }
}

}  // namespace pack
