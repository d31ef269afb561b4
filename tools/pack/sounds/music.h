#pragma once

#include "pack/sounds/sound.h"

namespace pack {

/// The RMS level of music, in dB below full scale. It leaves room for the drums on top.
inline constexpr double MusicLevel = -18;

/// How a score becomes a recording.
struct MusicOptions {
  /// Silence before the score: its beat 0 falls exactly this long after the start.
  int leadInMs = 0;
  /// Silence is added at the end to reach this length.
  int minimumMs = 0;
  /// If not 0, the recording is a seamless loop of this length.
  double loopMs = 0;
  double level = MusicLevel;
};

/// ABC notation, and where it was written, for error messages.
struct Score {
  std::string text;
  fs::path file;
  int firstLine = 1;
};

/// What every job that makes sounds depends on, besides its own sources.
inline std::vector<fs::path> SoundInputs() { return {"tools/pack/sounds"}; }

/// Plays a score on the General MIDI instruments, with beat 0 at frame 0 and the level as it comes.
Sound Perform(const Score& score);

/// A score as Ogg Vorbis, at an even loudness and never clipping.
Bytes RenderMusic(const Score& score, const MusicOptions& options = {});
Bytes RenderMusic(const fs::path& abc, const MusicOptions& options = {});

/// An excerpt of a recording that fades in and out.
Bytes CutAudition(const Bytes& ogg, int startMs, int lengthMs);

}  // namespace pack
