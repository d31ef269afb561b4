/*
 * Checks the audio engine from encoded cue sheets down to single mixed samples. The fixture
 * encodes sweeps, packs them into a sheet and loads it through an archive; tests then start cues
 * and read back output, positions and statuses. Most of them run on simulated time: Render mixes
 * blocks, advances the clock that the mixer reads and steps the app, while Frame also works with
 * no mixer connected. One test opens a device instead and waits in real time.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/archive/archive.h"
#include "engine/audio/mixer.h"
#include "pack/frame/tools.h"
#include "pack/sounds/cue_sheet.h"
#include "pack/sounds/sound.h"

namespace engine {
namespace {

using Status = CuePlayer::Status;

// Neither length is a whole number of blocks, so the sounds end, and loop, in the middle of one.
// At 48 frames to the millisecond they last about 100 ms and 3021 ms.
constexpr int ShortFrames = 4801;
constexpr int LongFrames = 3 * SampleRate + 1001;

/// A rising sweep, so that no stretch of it is like another.
Bytes Sweep(int frames) {
  pack::Sound sound;
  for (int i = 0; i < frames; ++i) {
    const double phase = i * (0.05 + i * 1e-6);
    sound.samples.push_back(static_cast<float>(0.6 * std::cos(phase)));
    sound.samples.push_back(static_cast<float>(0.3 * std::sin(phase)));
  }
  return pack::EncodeOgg(sound);
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() { AddSheet(_sheet); }

  /// The archive is closed and deleted at once: the sheet has to outlive it.
  void AddSheet(const Bytes& sheet) {
    const pack::Scratch scratch;
    pack::WriteFile(scratch / "a.cpk", pack::AsText(pack::Zip({{"a.acb", sheet}})));
    _audio.AddCueSheet("sheet", Archive(scratch / "a.cpk"), "a.acb");
  }

  void Connect(double latencyMs = 0) {
    // The mixer reads the same clock that Render advances, so no test that connects this way
    // depends on real time.
    _mixer = &_audio.Connect([this] { return _now; }, latencyMs);
  }

  /// Mixes blocks in simulated time, with a frame of the game after every third.
  std::vector<StereoFrame> Render(int blocks) {
    std::vector<StereoFrame> output(blocks * BlockFrames);
    for (int i = 0; i < blocks; ++i) {
      // The block is mixed at the time it starts; the clock moves on only afterwards.
      _mixer->Mix(std::span(output).subspan(i * BlockFrames, BlockFrames), _now);
      _now += 1.0 * BlockFrames / SampleRate;
      // Fewer than three blocks never step the app: Render(1) mixes without a game frame.
      if (i % 3 == 2) _app.Step();
    }
    return output;
  }

  /// Lets 16 ms pass, with or without an output.
  void Frame() {
    if (_mixer) {
      Render(3);
    } else {
      _app.Step(0.016);
    }
  }

  const std::map<std::string, Bytes> _oggs{{"short", Sweep(ShortFrames)}, {"long", Sweep(LongFrames)}};
  // Members are initialised in the order they are declared, so the encoded sounds must stand above
  // the sheet built from them. The loop cue holds the same sound as the short one and differs only
  // in its flag.
  const Bytes _sheet = pack::BuildCueSheet(
      {{"short", _oggs.at("short")}, {"loop", _oggs.at("short"), true}, {"long", _oggs.at("long")}});
  App _app;
  Audio& _audio = Audio::Instance();
  Mixer* _mixer = nullptr;
  double _now = 100;
};

TEST_F(AudioTest, StartsSeeksAndLoopsOnTheExactSample) {
  struct Case {
    std::string cue;
    int startMs;
    bool loop;
  };
  Connect();
  for (const auto& [cue, startMs, loop] : std::vector<Case>{
           {"short", 0, false}, {"short", 31, true}, {"long", 0, false}, {"long", 2777, false}, {"long", 2777, true}}) {
    SCOPED_TRACE(fmt::format("{} from {} ms, loop {}", cue, startMs, loop));
    const pack::Sound source = pack::DecodeOgg(_oggs.at(cue));
    CuePlayer player("sheet", cue);
    player.SetStartTime(startMs);
    player.SetLoop(loop);
    player.SetVolume(0.5);
    player.Play();

    // This is about 3.8 s, longer than the long cue, so each case gets past the end of its sound
    // and into silence or another lap.
    const auto output = Render(720);
    for (std::size_t i = 0, at = startMs * 48; i < output.size(); ++i, ++at) {
      // A loop goes back to the first sample, not to the start time: from 31 ms, the second lap
      // begins at 0.
      if (loop) at %= source.Frames();
      const bool over = at >= source.Frames();
      ASSERT_NEAR(output[i].left, over ? 0 : source.samples[2 * at] / 2, 1e-4) << "frame " << i;
      ASSERT_NEAR(output[i].right, over ? 0 : source.samples[2 * at + 1] / 2, 1e-4) << "frame " << i;
    }
    EXPECT_EQ(player.GetStatus(), loop ? Status::Playing : Status::PlayEnd);
    player.Stop();
    // One block is mixed and thrown away, so that the output of the stopping sound does not mingle
    // with the next case.
    Render(1);
  }
}

TEST_F(AudioTest, ManySoundsAtOnceNeitherClipNorCrowdOutTheMusic) {
  Connect();
  _audio.Configure({.voices = 8});
  CuePlayer music("sheet", "long");
  CuePlayer drum("sheet", "short");
  music.Play();
  const Playback first = drum.Play();
  Playback last;
  for (int i = 0; i < 20; ++i) last = drum.Play();

  // Six blocks last 32 ms, less than the 100 ms of the drum. The first drum can therefore only be
  // gone because it gave up its voice, and the music has to stay although it is older. Unlimited,
  // 21 drums at 0.6 would add up to far more than 1.
  for (const StereoFrame& frame : Render(6)) ASSERT_LE(std::abs(frame.left), 1.0001F);
  EXPECT_EQ(first.GetStatus(), Playback::Status::Removed);
  EXPECT_EQ(last.GetStatus(), Playback::Status::Playing);
  EXPECT_EQ(music.GetStatus(), Status::Playing);
}

TEST_F(AudioTest, ThePositionFollowsTheSamplesAfterTheOutputDropsOut) {
  Connect(10);
  _audio.Configure({.synchronisedOutput = true});
  CuePlayer player("sheet", "loop");
  const Playback playback = player.Play();
  double playedMs = 0;
  for (const double dropOut : {0.0, 0.03, 0.5}) {
    // Time passes here with nothing mixed, so playedMs does not grow. The position must not count
    // the gap, yet it may not step back either: each frame has to move it forward.
    _now += dropOut;
    _app.Step();
    for (int i = 0; i < 120; ++i, playedMs += 16) {
      const double before = playback.PositionMs();
      Frame();
      ASSERT_GT(playback.PositionMs(), before);
    }
    // The latency of 10 ms is what has been mixed but not yet heard. The position also keeps
    // counting across laps: it nears 5750 ms on a cue of 100 ms.
    EXPECT_NEAR(playback.PositionMs(), playedMs - 10, 3) << dropOut;
  }
}

TEST_F(AudioTest, DamageIsReportedAndAMissingCueIsSilent) {
  EXPECT_THROW(_audio.AddCueSheet("other", "Cri/none.acb"), AudioError);
  for (const std::size_t size : {0UL, 6UL, 14UL, 900UL, _sheet.size() - 1}) {
    EXPECT_THROW(AddSheet({_sheet.begin(), _sheet.begin() + size}), AudioError) << size;
  }
  // A last page of another stream once made the decoder leak.
  Bytes chained = _sheet;
  // Byte 14 of an Ogg page header begins the serial number of its stream, so the changed bit makes
  // the last page belong to another one.
  std::ranges::find_end(chained, std::string_view("OggS")).begin()[14] ^= 1;
  EXPECT_THROW(AddSheet(chained), AudioError);

  CuePlayer missing("sheet", "none");
  EXPECT_EQ(missing.Prepare().GetStatus(), Playback::Status::Removed);
  EXPECT_EQ(missing.GetStatus(), Status::Error);
  EXPECT_EQ(_audio.CueLengthMs("sheet", "none"), 0);

  // A hole in the middle of a stream only shows once it is reached.
  Bytes holed = _sheet;
  // Counting back from the end reaches the long cue as long as its data comes last in the sheet.
  // Loading must still succeed; the error only appears during playback.
  holed[holed.size() - (_oggs.at("long").size() - 4000) / 2] ^= 0xff;
  AddSheet(holed);
  Connect();
  CuePlayer music("sheet", "long");
  music.Play();
  Render(720);
  EXPECT_EQ(music.GetStatus(), Status::Error);
}

TEST_F(AudioTest, PlaysThroughTheDeviceOrSaysThatThereIsNone) {
  // SDL reads the driver from the environment when audio is opened, so it has to be set before
  // each attempt. The dummy driver takes the sound without needing hardware.
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(_audio.OpenDevice());
  EXPECT_FALSE(_audio.OutputLatencyMs());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(_audio.OpenDevice());
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_GT(_audio.OutputLatencyMs(), 0);
  CuePlayer player("sheet", "long");
  // Only about 71 ms are left from here, which keeps the real wait short. The loop gives up after
  // 2000 rounds rather than hang.
  player.SetStartTime(2950);
  player.Play();
  for (int i = 0; i < 2000 && player.GetStatus() == Status::Playing; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    _app.Step();
  }
  EXPECT_EQ(player.GetStatus(), Status::PlayEnd);
}

/// What must be the same with an output and without.
class AudioModeTest : public AudioTest, public testing::WithParamInterface<bool> {
 protected:
  // The base constructor has already loaded the sheet. Without a connection _mixer stays null, and
  // Frame then steps the app by 16 ms instead of mixing.
  AudioModeTest() {
    if (GetParam()) Connect();
  }

  /// How far the playback moves in ten frames.
  double Progress(const Playback& playback) {
    const double before = playback.PositionMs();
    for (int i = 0; i < 10; ++i) Frame();
    return playback.PositionMs() - before;
  }
};

INSTANTIATE_TEST_SUITE_P(Output, AudioModeTest, testing::Bool());

TEST_P(AudioModeTest, ThePositionStandsWhileHeldPausedOrInTheBackground) {
  // Allowance in milliseconds for the position after a pause, when the distance covered need not
  // be exactly 160 ms.
  constexpr double FadeMs = 6;
  CuePlayer player("sheet", "long");
  player.SetStartTime(500);
  const Playback playback = player.Prepare();
  EXPECT_EQ(Progress(playback), 0);
  EXPECT_EQ(playback.PositionMs(), 500);
  EXPECT_EQ(playback.GetStatus(), Playback::Status::Playing);
  EXPECT_FALSE(_audio.IsSounding("sheet", "long"));

  playback.Pause(false);
  EXPECT_NEAR(Progress(playback), 160, 0.01);
  EXPECT_TRUE(_audio.IsSounding("sheet", "long"));

  player.Pause(true);
  EXPECT_EQ(Progress(playback), 0);
  player.Pause(false);
  EXPECT_NEAR(Progress(playback), 160, FadeMs);

  _app.SetPaused(true);
  EXPECT_EQ(Progress(playback), 0);
  _app.SetPaused(false);
  // A single frame of 30 s after the return must not carry the sound along. Three moves of 160 ms
  // from 500 end near 980, hence the limit of 1000 below.
  _app.Step(30);
  EXPECT_NEAR(Progress(playback), 160, FadeMs);
  EXPECT_LT(playback.PositionMs(), 1000);
}

TEST_P(AudioModeTest, RunningOutIsToldFromBeingStopped) {
  auto player = std::make_unique<CuePlayer>("sheet", "short");
  EXPECT_EQ(player->GetStatus(), Status::Stopped);
  const Playback ended = player->Play();
  // Ten frames last 160 ms but the cue only about 100, so the position stops at the cue's length
  // and can still be read after the playback is removed.
  EXPECT_NEAR(Progress(ended), _audio.CueLengthMs("sheet", "short"), 0.1);
  EXPECT_EQ(ended.GetStatus(), Playback::Status::Removed);
  EXPECT_EQ(player->GetStatus(), Status::PlayEnd);

  const Playback stopped = player->Play();
  EXPECT_EQ(stopped.PositionMs(), 0);
  player->Stop();
  EXPECT_EQ(stopped.GetStatus(), Playback::Status::Removed);
  EXPECT_EQ(player->GetStatus(), Status::Stopped);

  player->SetCueName("loop");
  const Playback looping = player->Play();
  _audio.RemoveCueSheet("sheet");
  // 160 ms take the loop past its end, so it has to wrap after its sheet was removed.
  EXPECT_NEAR(Progress(looping), 160, 0.01);
  player.reset();
  EXPECT_EQ(looping.GetStatus(), Playback::Status::Removed);
  EXPECT_THAT(_audio.TakeHistory(), testing::ElementsAre("sheet/short", "sheet/short", "sheet/loop"));
}

TEST(BuiltInSounds, EveryDrumToneSoundsAtOnceAndUnlikeTheOthers) {
  App app;
  Audio& audio = Audio::Instance();
  Mixer& mixer = audio.Connect([] { return 0.0; });
  std::set<std::vector<float>> heard;
  for (int tone = 0; tone < 16; ++tone) {
    audio.AddCueSheet("tone", fmt::format("Cri/Tone/tone_{:02}.acb", tone));
    for (const char* cue : {"don", "katsu"}) {
      std::array<StereoFrame, SampleRate / 1000> millisecond;
      CuePlayer player("tone", cue);
      player.Play();
      mixer.Mix(millisecond, 0);
      std::vector<float> levels;
      // Absolute values make a sound and its inverted copy count as the same, so neither could
      // pass for a different tone.
      for (const StereoFrame& frame : millisecond) levels.push_back(std::abs(frame.left));
      EXPECT_GT(std::ranges::max(levels), 0.1) << tone << cue;
      EXPECT_TRUE(heard.insert(levels).second) << tone << cue;
      player.Stop();
      mixer.Mix(millisecond, 0);
    }
  }
}

}  // namespace
}  // namespace engine
