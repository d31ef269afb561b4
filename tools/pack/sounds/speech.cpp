/*
 * Synthesises a spoken call from romaji. Pronounce turns the words into a list of postures, each
 * with a length in morae, and Speak holds each one as the target of a single Throat for that long.
 * The Throat eases towards its target and keeps its filters running across the borders, which is
 * what blends separate postures into speech.
 */
#include "pack/sounds/speech.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pack {
namespace {

using Formants = std::array<double, 3>;

/// A stretch of steady sound that the mouth moves towards.
struct Posture {
  // The length, which Speak divides by the pace; 0 makes the posture vanish.
  double morae = 0;
  Formants formants{};
  double voice = 0;
  double breath = 0;
  double hiss = 0;
  double hissHertz = 4000;
};

// Decides which postures a consonant breaks into, in PosturesOf.
enum class Manner { Stop, Affricate, Fricative, Breath, Nasal, Glide };

struct Consonant {
  std::string_view spelling;
  Manner manner;
  bool voiced;
  Formants formants;
  double hissHertz = 4000;
};

// The order is that of VowelFormants: "i" is at 1 and so takes 300, 2250 and 3000 Hz.
constexpr std::string_view Vowels = "aiueo";
constexpr std::array<Formants, 5> VowelFormants{
    {{760, 1220, 2600}, {300, 2250, 3000}, {340, 1250, 2350}, {490, 1900, 2600}, {490, 850, 2600}}};

constexpr Formants Lips{250, 850, 2200};
constexpr Formants Teeth{260, 1650, 2650};
constexpr Formants Palate{270, 2200, 2950};
constexpr Formants Velum{260, 1800, 2250};

/// Longer spellings come first.
constexpr Consonant Consonants[] = {
    {"sh", Manner::Fricative, false, Palate, 4200},
    {"ch", Manner::Affricate, false, Palate, 4200},
    {"ts", Manner::Affricate, false, Teeth, 7000},
    {"s", Manner::Fricative, false, Teeth, 7000},
    {"z", Manner::Affricate, true, Teeth, 6500},
    {"j", Manner::Affricate, true, Palate, 4000},
    {"k", Manner::Stop, false, Velum, 2300},
    {"g", Manner::Stop, true, Velum, 2300},
    {"t", Manner::Stop, false, Teeth, 4800},
    {"d", Manner::Stop, true, Teeth, 4200},
    {"p", Manner::Stop, false, Lips, 1000},
    {"b", Manner::Stop, true, Lips, 900},
    {"h", Manner::Breath, false, Velum},
    {"f", Manner::Breath, false, Lips},
    {"m", Manner::Nasal, true, Lips},
    {"n", Manner::Nasal, true, Teeth},
    {"r", Manner::Glide, true, {300, 1500, 2400}},
    {"y", Manner::Glide, true, Palate},
    {"w", Manner::Glide, true, {320, 700, 2300}},
};

std::vector<Posture> PosturesOf(const Consonant& consonant, const Formants& vowel) {
  const Formants& place = consonant.formants;
  // A voiced consonant keeps humming softly while the mouth is closed.
  const double hum = consonant.voiced ? 0.2 : 0;
  switch (consonant.manner) {
    case Manner::Stop:
      // Closure, burst, and for an unvoiced stop a puff of breath already shaped like the vowel.
      // "ka" lasts 0.3 + 0.08 + 0.12 morae before its vowel, "ga" only 0.38.
      return {{0.3, place, hum},
              {0.08, place, hum, 0, 1, consonant.hissHertz},
              {consonant.voiced ? 0 : 0.12, vowel, 0, 0.6}};
    case Manner::Affricate:
      return {{0.2, place, hum}, {0.35, place, hum, 0, 0.6, consonant.hissHertz}};
    case Manner::Fricative:
      return {{0.6, place, 0, 0, 0.6, consonant.hissHertz}};
    case Manner::Breath:
      // The mouth already has the shape of the vowel to come.
      return {{0.45, vowel, 0, 0.7}};
    case Manner::Nasal:
      return {{0.4, place, 0.45}};
    case Manner::Glide:
      return {{0.3, place, 0.6}};
  }
  return {};
}

const Formants& NextVowel(std::string_view words) {
  // Looks past any consonants, so "shi" finds "i". Without a vowel ahead, "a" serves.
  const auto at = words.find_first_of(Vowels);
  return VowelFormants[at == std::string_view::npos ? 0 : Vowels.find(words[at])];
}

std::vector<Posture> Pronounce(std::string_view words) {
  std::vector<Posture> postures;
  while (!words.empty()) {
    const char letter = words[0];
    // At the end a comma stands in, so that a final "n" is treated as one before a rest.
    const char next = words.size() > 1 ? words[1] : ',';
    std::size_t used = 1;
    if (Vowels.find(letter) != std::string_view::npos) {
      postures.push_back({0.7, NextVowel(words), 1, 0.04});
    } else if (letter == '-' && !postures.empty()) {
      // Lengthens whatever posture came last by a whole mora.
      postures.back().morae += 1;
    } else if (letter == 'n' && std::string_view("aiueoy").find(next) == std::string_view::npos) {
      // An "n" with no vowel or "y" after it is a beat of its own. This comes before the test for
      // doubled letters, or the first "n" of "konnichi" would be silent.
      postures.push_back({0.9, Teeth, 0.5});
    } else if (letter == ',' || letter == next) {
      // Silence, with the mouth already moving to the next vowel. Only one letter is used up, so
      // the second "t" of "kitte" is still spoken as a stop.
      postures.push_back({letter == ',' ? 1 : 0.7, NextVowel(words)});
    } else {
      const auto* consonant =
          std::ranges::find_if(Consonants, [&](const Consonant& c) { return words.starts_with(c.spelling); });
      if (consonant == std::end(Consonants)) throw std::runtime_error("cannot pronounce " + std::string(words));
      std::ranges::copy(PosturesOf(*consonant, NextVowel(words)), std::back_inserter(postures));
      used = consonant->spelling.size();
    }
    words.remove_prefix(used);
  }
  if (postures.empty()) throw std::runtime_error("the call has no words");
  // A silent end gives the voice time to die away. "hai" thus takes 0.45 + 0.7 + 0.7 + 0.6 = 2.45
  // morae, or 0.35 s at a pace of 7.
  postures.push_back({0.6, postures.back().formants});
  return postures;
}

/// A buzz and a breath shaped by formants, and a hiss beside them.
class Throat {
 public:
  // Starts with the formants in place but voice, breath and hiss at 0, so the call swells in
  // without a click.
  Throat(const Formants& formants, double scale) : _now{.formants = formants}, _scale(scale) {}

  double Next(const Posture& target, double pitch) {
    MoveTowards(target);
    // The phase runs from 0 to 1 in each cycle. Adding up small steps lets the pitch change
    // without a jump in the wave.
    _phase = std::fmod(_phase + pitch / SampleRate, 1.0);
    const double noise = _noise.Next();
    double sound = Pulse() * _now.voice + noise * _now.breath * 0.12;
    // Wide bands, because a high voice's few harmonics would make narrow ones boom.
    constexpr Formants Bandwidths{150, 170, 240};
    for (std::size_t i = 0; i < Bandwidths.size(); ++i) {
      // The filters work in series, each on the output of the one before. The last argument is the
      // sharpness: 760 / 150 is about 5.
      sound = _formants[i].Low(sound, _now.formants[i] * _scale, _now.formants[i] / Bandwidths[i]);
    }
    sound = _formants[3].Low(sound, 3500 * _scale, 8);
    // The lips favour the highs, which is what tells the vowels apart.
    const double radiated = 7 * (sound - 0.94 * std::exchange(_previous, sound));
    return radiated + _hiss.Band(noise, _now.hissHertz, 2.5) * _now.hiss * 1.1;
  }

 private:
  void MoveTowards(const Posture& target) {
    const auto ease = [](double& value, double goal, double seconds) {
      // Covers a fixed share of the remaining way per sample, 1/864 for the formants. The hiss is
      // quickest, because a stop's burst lasts only about 11 ms at a pace of 7.
      value += (goal - value) / (seconds * SampleRate);
    };
    for (std::size_t i = 0; i < target.formants.size(); ++i) ease(_now.formants[i], target.formants[i], 0.018);
    ease(_now.voice, target.voice, 0.009);
    ease(_now.breath, target.breath, 0.006);
    ease(_now.hiss, target.hiss, 0.004);
    // A hiss that is dying away keeps its own colour instead of sliding to the next posture's
    // default.
    if (target.hiss > 0) _now.hissHertz = target.hissHertz;
  }

  /// The change in air flow through the vocal folds: they open slowly and snap shut.
  double Pulse() const {
    constexpr double OpenShare = 0.6;
    constexpr double Closing = 0.04;
    const double x = _phase / OpenShare;
    // Rises to 1/3, falls to -1 at a phase of 0.6, then returns to 0 by 0.64 and rests there until
    // the next cycle.
    return x < 1 ? 2 * x - 3 * x * x : std::min(0.0, (_phase - OpenShare) / Closing - 1);
  }

  Posture _now;
  double _scale;
  double _phase = 0;
  double _previous = 0;
  Noise _noise;
  std::array<Resonator, 4> _formants;
  Resonator _hiss;
};

}  // namespace

Sound Speak(const Call& call) {
  const std::vector<Posture> postures = Pronounce(call.words);
  // The whole length is needed beforehand, because the pitch is spread over it.
  double seconds = 0;
  for (const Posture& posture : postures) seconds += posture.morae / call.pace;

  Throat throat(postures.front().formants, call.throat);
  Sound sound;
  for (const Posture& posture : postures) {
    // Each posture is rounded to frames by itself, so the sum can differ slightly from `seconds`;
    // Glide::At clamps the progress.
    for (std::size_t left = ToFrames(posture.morae / call.pace); left > 0; --left) {
      const double time = static_cast<double>(sound.Frames()) / SampleRate;
      const double pitch = call.pitch.At(time / seconds) * (1 + 0.012 * std::sin(Turn * 6 * time));
      sound.samples.insert(sound.samples.end(), 2, static_cast<float>(throat.Next(posture, pitch)));
    }
  }
  return sound;
}

}  // namespace pack
