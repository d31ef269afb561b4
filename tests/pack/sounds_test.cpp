/*
 * Renders short scores and cue files, decodes the result and measures when sound sets in, how long
 * it lasts and how loud it is. Times are compared in frames, with a small tolerance.
 */
#include <gmock/gmock.h>

#include "pack/frame/tools.h"
#include "pack/sounds/cue_source.h"
#include "pack/sounds/music.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The first frame from `from` on that is clearly audible.
double Onset(const Sound& sound, std::size_t from) {
  while (from < sound.Frames() && std::abs(sound.samples[2 * from]) < 0.05F) ++from;
  // If nothing is audible, this is the sound's length. Samples alternate between two channels, and
  // only the first is looked at.
  return static_cast<double>(from);
}

TEST(Music, BeatsFallWhereTheLeadInAndTheTempoSay) {
  const Score woodBlocks{"X:1\nL:1/4\nQ:1/4=150\nK:C\n%%MIDI channel 10\nezzz|zzzz|zzzz|ezzz|"};
  const Bytes ogg = RenderMusic(woodBlocks, {.leadInMs = 500, .minimumMs = 9000});
  const Sound sound = DecodeOgg(ogg);
  constexpr double TwoMilliseconds = 96;
  EXPECT_NEAR(Onset(sound, 0), ToFrames(0.5), TwoMilliseconds);
  // The second note follows 12 beats after the first. At 150 beats a minute that is 12 * 0.4 = 4.8
  // seconds.
  EXPECT_NEAR(Onset(sound, ToFrames(4)), ToFrames(0.5 + 4.8), TwoMilliseconds);
  EXPECT_LT(sound.Peak(), 1);
  // Lead-in and 16 beats take only 6.9 seconds, so the minimum length decides.
  EXPECT_EQ(OggFrames(ogg), ToFrames(9));

  const Sound audition = DecodeOgg(CutAudition(ogg, 5000, 3000));
  // The cut starts at 5 seconds and the note at 5.3, which leaves 0.3.
  EXPECT_NEAR(Onset(audition, 0), ToFrames(0.3), TwoMilliseconds);
  EXPECT_EQ(audition.Frames(), ToFrames(3));
}

TEST(Music, LevellingIgnoresRestsAndDucksOnlyThePeaks) {
  for (const float amplitude : {0.001F, 2.0F}) {
    Sound sound{std::vector(2 * ToFrames(4), amplitude)};
    sound.samples[2 * ToFrames(3)] *= 20;
    sound.Resize(ToFrames(8));
    sound.Level(-20);
    // A level of -20 dB is an amplitude of 0.1. Had the four silent seconds counted, the result
    // would be about 0.14. The single peak, 20 times higher, would reach 2 if it were not held
    // down.
    EXPECT_NEAR(sound.samples[2 * ToFrames(1)], 0.1, 0.002);
    EXPECT_LT(sound.Peak(), 0.9);
  }
}

TEST(CueSource, ALoopCarriesItsTailOverItsStart) {
  const Scratch scratch;
  WriteFile(scratch / "a.cues",
            "set decay=0.5\ncue once; tone 440 at=0.2 # late\ncue round; tone 440 at=0.2; loop 0.25");
  const auto cues = RenderCues(scratch / "a.cues");
  ASSERT_EQ(cues.size(), 2);
  EXPECT_FALSE(cues[0].loop);
  EXPECT_NEAR(Onset(DecodeOgg(cues[0].ogg), 0), ToFrames(0.2), 48);
  EXPECT_TRUE(cues[1].loop);
  EXPECT_EQ(OggFrames(cues[1].ogg), ToFrames(0.25));
  // The tone starts at 0.2 and outlasts the loop's 0.25 seconds. Its tail wraps round to the
  // start, so sound is there within a millisecond.
  EXPECT_LT(Onset(DecodeOgg(cues[1].ogg), 0), 48);
}

TEST(CueSource, MistakesNameTheirLine) {
  const Scratch scratch;
  for (const std::string rest :
       {"\n\nhum 3", "\n\ntone", "\n\ntone 44o", "\n\ntone 440 delay=1", "\n\ntone 440 decay=0", "\n\ncall xyz",
        "\n\ncue a", "\n\ncue silent", "\n\nscore none.abc", "\n\nscore", "score\nK:C\nC?D\nend"}) {
    WriteFile(scratch / "bad.cues", "cue a; tone 440\n" + rest);
    EXPECT_THAT([&] { RenderCues(scratch / "bad.cues"); }, ThrowsMessage<SourceError>(HasSubstr("bad.cues:4: ")))
        << rest;
  }
}

}  // namespace
}  // namespace pack
