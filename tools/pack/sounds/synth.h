#pragma once

#include <cmath>
#include <numbers>
#include <random>

#include "pack/sounds/sound.h"

namespace pack {

inline constexpr double Turn = 2 * std::numbers::pi;

/// Frequencies that a sound glides through at an even pace.
struct Glide {
  std::vector<double> hertz;

  /// The frequency at a progress from 0 to 1; the last one from there on.
  double At(double progress) const;
};

/// How a sound rises, holds and dies away, in seconds.
struct Envelope {
  double attack = 0;
  double hold = 0;
  /// The time it takes to fall by 60 dB.
  double decay = 0;

  double Length() const { return attack + hold + decay; }
  double At(double time) const;
};

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  Glide pitch;
  double glideSeconds = 0;
  Envelope envelope;
  Wave wave = Wave::Sine;
  /// Multiples of the pitch that sound too, each softer and shorter than the one before: skins, bells and wood.
  std::vector<double> overtones;
  /// The depth, as a fraction of the pitch, and the rate.
  double vibrato = 0;
  double vibratoHertz = 0;
};

/// White noise that is the same in every build.
class Noise {
 public:
  double Next() { return 2.0 * static_cast<double>(_generator()) / std::minstd_rand::max() - 1; }

 private:
  std::minstd_rand _generator;
};

/// A two-pole filter that can be retuned on every sample.
class Resonator {
 public:
  /// Passes what lies below `hertz` and rings there.
  double Low(double input, double hertz, double q);
  /// Passes a band around `hertz`.
  double Band(double input, double hertz, double q);

 private:
  std::pair<double, double> Step(double input, double hertz, double q);

  double _bandState = 0;
  double _lowState = 0;
};

Sound Synthesise(const Tone& tone);
Sound SynthesiseNoise(const Glide& centre, double q, const Envelope& envelope);

/// Rounds off the peaks, which thickens a drum. `amount` from about 1 (slight) to 10.
void Saturate(Sound& sound, double amount);
/// Adds the ring of a hall at the given strength, from 0 to 1.
void AddReverb(Sound& sound, double wet);

}  // namespace pack
