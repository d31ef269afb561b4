#pragma once

#include "pack/frame/files.h"

namespace pack {

inline constexpr int SampleRate = 48000;

/// In the cache key of every sound. Raise it when the same sources should sound different.
inline constexpr int SoundRevision = 2;

/// Stereo sound at 48 kHz, while it is being worked on.
struct Sound {
  /// Left and right by turns.
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / 2; }
  void Resize(std::size_t frames) { samples.resize(frames * 2); }
  float Peak() const;

  void Amplify(double gain);
  /// Adds `other` from the given frame on, growing as needed.
  void Mix(const Sound& other, std::size_t frame);
  void FadeIn(std::size_t frames);
  void FadeOut(std::size_t frames);
  /// Cuts off the end where it has become inaudible.
  void TrimTail();
  /// Makes a seamless loop of that length: what rings on past the end is heard over the start.
  void Wrap(std::size_t frames);
  /// Brings the sounding stretches to an RMS level in dB below full scale, and gently ducks peaks that would clip.
  void Level(double decibels);
};

std::size_t ToFrames(double seconds);
double FromDecibels(double decibels);

Bytes EncodeOgg(const Sound& sound);
Sound DecodeOgg(const Bytes& ogg);

/// The length of an Ogg Vorbis file, in frames.
std::size_t OggFrames(const Bytes& ogg);

/// Reads a file of raw stereo floats.
Sound ReadRawSound(const fs::path& file);

}  // namespace pack
