/*
 * Edits interleaved stereo samples in place, and converts them to and from Ogg Vorbis by running
 * external tools on scratch files. Callers count in frames, and the code doubles that to index
 * samples. Level ties the private helpers together: it measures the loudness, scales the sound,
 * then limits the peaks that the scaling raised.
 */
#include "pack/sounds/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pack/frame/tools.h"

namespace pack {
namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr float Ceiling = 0.84F;
// About -62 dB.
constexpr float Inaudible = 0.0008F;

/// The RMS level of the stretches that are not much quieter than the whole, so that rests do not count.
double SoundingLevel(const Sound& sound) {
  // A tenth of a second: 4800 frames, or 9600 samples.
  constexpr std::size_t WindowLength = SampleRate / 10 * 2;
  std::vector<double> powers;
  double total = 0;
  for (std::size_t begin = 0; begin < sound.samples.size(); begin += WindowLength) {
    const std::size_t end = std::min(begin + WindowLength, sound.samples.size());
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += sound.samples[i] * sound.samples[i];
    // A short last window is still divided by the full length, so it counts as quieter.
    total += powers.emplace_back(sum / WindowLength);
  }
  // The gate lies 10 dB below the mean power. With powers 0.04, 0.04 and 0 it is about 0.0027, so
  // the rest is dropped and the level is 0.2 instead of 0.16.
  const double gate = total / static_cast<double>(powers.size()) / 10;
  std::erase_if(powers, [&](double power) { return power <= gate; });
  double mean = 0;
  for (const double power : powers) mean += power / static_cast<double>(powers.size());
  return std::sqrt(mean);
}

/// Lowers the gain shortly before each peak above the ceiling, and lets it recover slowly.
void Limit(Sound& sound) {
  constexpr float Attack = 1.0F / (0.004F * SampleRate);
  constexpr float ReleaseTime = 1.0F / (0.08F * SampleRate);
  std::vector<float> gains(sound.Frames());
  float gain = 1;
  // Runs backwards, so that the gain is already down when a peak arrives. A peak of 1.68 needs a
  // gain of 0.5; going back from it the gain grows by 1/192 a frame and is 1 again 96 frames
  // earlier.
  for (std::size_t i = gains.size(); i-- > 0;) {
    const float peak = std::max({std::abs(sound.samples[2 * i]), std::abs(sound.samples[2 * i + 1]), Ceiling});
    gains[i] = gain = std::min(gain + Attack, Ceiling / peak);
  }
  for (std::size_t i = 0; i < gains.size(); ++i) {
    // Recovers by 1/3840 of what is missing in each frame, but never above what the first pass
    // allows. Both channels share the gain, which keeps the stereo image still.
    gain = std::min(gain + (1 - gain) * ReleaseTime, gains[i]);
    sound.samples[2 * i] *= gain;
    sound.samples[2 * i + 1] *= gain;
  }
}

}  // namespace

// Rounds to the nearest frame. Negative times must not come here, since the result is unsigned.
std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * SampleRate)); }

double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Sound::Amplify(double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Sound::Mix(const Sound& other, std::size_t frame) {
  // Grows first, so the loop can add without checks; a gap before `frame` stays silent.
  Resize(std::max(Frames(), frame + other.Frames()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[2 * frame + i] += other.samples[i];
}

void Sound::FadeIn(std::size_t frames) {
  const std::size_t count = std::min(frames * 2, samples.size());
  for (std::size_t i = 0; i < count; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Sound::FadeOut(std::size_t frames) {
  const std::size_t count = std::min(frames * 2, samples.size());
  // Counts from the end, so the very last sample is multiplied by 0.
  for (std::size_t i = 0; i < count; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Sound::TrimTail() {
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > Inaudible; });
  // Rounds up to a whole frame: if sample 4 is the last audible one, 5 samples remain and 3 frames
  // are kept. A wholly inaudible sound becomes empty.
  Resize((samples.rend() - last + 1) / 2);
}

void Sound::Wrap(std::size_t frames) {
  // The even divisor keeps left on left and right on right, and a long tail folds over several
  // times. `frames` must not be 0.
  for (std::size_t i = frames * 2; i < samples.size(); ++i) samples[i % (frames * 2)] += samples[i];
  Resize(frames);
}

void Sound::Level(double decibels) {
  // Silence has no level to scale from, and would make the next line divide by zero.
  if (Peak() == 0) throw std::runtime_error("the sound is silent");
  Amplify(FromDecibels(decibels) / SoundingLevel(*this));
  Limit(*this);
}

Bytes EncodeOgg(const Sound& sound) {
  std::vector<std::int16_t> pcm(sound.samples.size());
  std::ranges::transform(sound.samples, pcm.begin(),
                         [](float s) { return static_cast<std::int16_t>(std::clamp(s, -1.0F, 1.0F) * 32767); });
  const Scratch scratch;
  WriteFile(scratch / "in.raw", {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(std::int16_t)});
  // The fixed serial replaces a random one, so equal input can give equal bytes.
  RunTool({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(SampleRate), "--quality", "5", "--serial", "1",
           "-o", scratch / "out.ogg", scratch / "in.raw"});
  return ReadBytes(scratch / "out.ogg");
}

Sound DecodeOgg(const Bytes& ogg) {
  const Scratch scratch;
  WriteFile(scratch / "in.ogg", AsText(ogg));
  RunTool({"sox", scratch / "in.ogg", "-c", "2", "-r", std::to_string(SampleRate), scratch / "out.f32"});
  return ReadRawSound(scratch / "out.f32");
}

std::size_t OggFrames(const Bytes& ogg) {
  // The page that ends the stream says how many frames lie before its end.
  constexpr std::string_view LastPage[] = {{"OggS\0\4", 6}, {"OggS\0\5", 6}};
  for (const std::string_view mark : LastPage) {
    // The last match counts, as the same bytes may turn up earlier by chance.
    const auto page = AsText(ogg).rfind(mark);
    std::uint64_t frames = 0;
    if (page == std::string_view::npos || page + mark.size() + sizeof frames > ogg.size()) continue;
    std::memcpy(&frames, &ogg[page + mark.size()], sizeof frames);
    return frames;
  }
  throw std::runtime_error("not an Ogg file");
}

Sound ReadRawSound(const fs::path& file) {
  const std::string raw = ReadText(file);
  Sound sound;
  // A frame takes 8 bytes; an incomplete one at the end is dropped.
  sound.Resize(raw.size() / (2 * sizeof(float)));
  std::copy_n(raw.data(), sound.samples.size() * sizeof(float), reinterpret_cast<char*>(sound.samples.data()));
  return sound;
}

}  // namespace pack
