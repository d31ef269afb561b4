/*
 * Turns ABC notation into stereo samples with two external tools, then shapes them and encodes
 * them as Ogg Vorbis. Perform does the playing and is not cached itself; RenderMusic and
 * CutAudition wrap their whole work in Cached, so whatever changes their result has to be in the
 * key they build.
 */
#include "pack/sounds/music.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "pack/frame/tools.h"

namespace pack {
namespace {

constexpr std::string_view SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// How late the MIDI converter and the synthesiser, together, sound every note.
constexpr std::size_t PerformanceDelay = 200;

/// The converter goes on after an error and reports success, so its messages are read instead.
void ThrowFirstError(const Score& score, const std::string& messages) {
  std::istringstream lines(messages);
  for (std::string message; std::getline(lines, message);) {
    if (!message.starts_with("Error")) continue;
    int line = 1;
    std::sscanf(message.c_str(), "Error in line-char %d", &line);
    throw SourceError(score.file, score.firstLine + line - 1, message.substr(message.find(" : ") + 3));
  }
}

}  // namespace

Sound Perform(const Score& score) {
  const Scratch scratch;
  WriteFile(scratch / "score.abc", score.text + "\n");
  // Fermatas and grace notes must not move the beat.
  ThrowFirstError(score, RunTool({"abc2midi", scratch / "score.abc", "-NFER", "-o", scratch / "score.mid"}));
  // Tested after the messages, so that a precise error from the converter wins over this general
  // one.
  if (!fs::exists(scratch / "score.mid")) throw SourceError(score.file, score.firstLine, "no tune (X: … K:) found");
  if (!fs::exists(SoundFont)) throw SourceError(SoundFont, 0, "the sound font is not installed");
  RunTool({"fluidsynth", "-niq", "-r", std::to_string(SampleRate), "-o", "synth.dynamic-sample-loading=1", "-T", "raw",
           "-O", "float", "-F", scratch / "score.raw", std::string(SoundFont), scratch / "score.mid"});
  Sound sound = ReadRawSound(scratch / "score.raw");
  // Drops 200 frames, about 4 ms, to bring beat 0 to frame 0. A frame is two samples, hence the
  // doubling.
  sound.samples.erase(sound.samples.begin(), sound.samples.begin() + 2 * std::min(PerformanceDelay, sound.Frames()));
  return sound;
}

Bytes RenderMusic(const Score& score, const MusicOptions& options) {
  // The binding must name every field, so a new option stops the build here until it is added, and
  // can then go into the key.
  const auto& [leadInMs, minimumMs, loopMs, level] = options;
  return Cached(fmt::format("music {} {} {} {} {} {}", SoundRevision, leadInMs, minimumMs, loopMs, level, score.text),
                [&] {
                  Sound sound = Perform(score);
                  sound.FadeOut(ToFrames(0.2));
                  sound.samples.insert(sound.samples.begin(), 2 * ToFrames(options.leadInMs / 1000.0), 0.0F);
                  // The lead-in is already in place and counts towards the loop's length.
                  // Levelling follows, because the folded tail adds to the start and can raise its
                  // peaks.
                  if (options.loopMs > 0) sound.Wrap(ToFrames(options.loopMs / 1000));
                  sound.Level(options.level);
                  // A loop keeps its exact length, even if it ends in silence.
                  if (options.loopMs == 0) sound.TrimTail();
                  sound.Resize(std::max(sound.Frames(), ToFrames(options.minimumMs / 1000.0)));
                  return EncodeOgg(sound);
                });
}

Bytes RenderMusic(const fs::path& abc, const MusicOptions& options) {
  return RenderMusic(Score{ReadText(abc), abc}, options);
}

Bytes CutAudition(const Bytes& ogg, int startMs, int lengthMs) {
  return Cached(fmt::format("audition {} {} {} {}", SoundRevision, startMs, lengthMs, Digest(AsText(ogg))), [&] {
    Sound sound = DecodeOgg(ogg);
    const std::size_t start = ToFrames(startMs / 1000.0);
    if (start >= sound.Frames()) throw std::runtime_error("the audition starts after the end of the music");
    sound.samples.erase(sound.samples.begin(), sound.samples.begin() + 2 * start);
    // Near the end of the music the excerpt is shorter than asked, not padded.
    sound.Resize(std::min(sound.Frames(), ToFrames(lengthMs / 1000.0)));
    sound.FadeIn(ToFrames(0.15));
    sound.FadeOut(ToFrames(1.5));
    return EncodeOgg(sound);
  });
}

}  // namespace pack
