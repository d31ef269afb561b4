#pragma once

#include "pack/sounds/synth.h"

namespace pack {

/// A short call in Japanese, for a toy voice to shout.
struct Call {
  /// Romaji. "-" lengthens a vowel, a doubled consonant is a catch of the breath, and "," is a rest.
  std::string words;
  /// Spread over the whole call.
  Glide pitch;
  /// Morae to a second.
  double pace = 7;
  /// 1 is a man's throat, about 1.3 a child's.
  double throat = 1.3;
};

/// Throws if the words are not romaji.
Sound Speak(const Call& call);

}  // namespace pack
