/*
 * Writes small song, prize and event sources into a scratch folder, packs them, and opens the
 * archives with the loaders that the game uses. The fixture's constructor lays down a valid song
 * "s"; a test then adds or replaces sources, calls Pack, and puts the built archives where a
 * loader can bind them, in that order. One test calls the song packer directly to read its error
 * messages. The last packs nothing: it measures a calibration song from the resources against its
 * own chart.
 */
#include "content/event/kelmo_event_texture_loader.h"
#include "content/prize/prize_loaders.h"
#include "content/song/kelmo_cpk_loader.h"
#include "engine/audio/audio.h"
#include "engine/audio/cue_sheet.h"
#include "kelmocore/chart.h"
#include "pack/archives/archives.h"
#include "tests/content/content_fixture.h"

namespace KELMO_APP {
namespace {

using namespace testing;

constexpr std::string_view Song = "title: 曲\nreading: きょく\ngenre: game\nrole: prize\nstars: 1 2 3 4\npreview: 1\n";
// One short course for each of the four star values in Song.
constexpr std::string_view Chart =
    "tempo 120\nrest 1\ncourse easy\nd\ncourse normal\nd\ncourse hard\nd\ncourse mania\nd k\n";

/// A sheet of tiny pictures: those named, and for each prefix that many numbered ones.
std::string Sheet(std::vector<std::string> names, const std::map<std::string, int>& numbered = {}) {
  for (const auto& [prefix, count] : numbered) {
    // Numbers start at 0: {"kelmo", 3} adds kelmo_0, kelmo_1 and kelmo_2.
    for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}_{}", prefix, i));
  }
  std::string sheet = R"(<svg data-sheet="">)";
  // The size of 4 by 2 is read back from a packed sprite in the costume test, so the two must
  // change together.
  for (const std::string& name : names) sheet += fmt::format(R"(<svg id="{}" width="4" height="2"/>)", name);
  return sheet + "</svg>";
}

/// Packs sources made in the test, and reads the results as the game does.
class Packing : public ContentTest {
 protected:
  Packing() {
    Source("songs/s/song.txt", Song);
    Source("songs/s/notes.chart", Chart);
    Source("songs/s/music.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|G4|");
  }

  void Source(const std::string& path, std::string_view text) { pack::WriteFile(scratch / ("assets/" + path), text); }
  Bytes Built(const std::string& path) { return ReadFile(scratch / ("out/server/" + path)); }

  // Returns what Finish reports, which is false when a source cannot be packed. The output folder
  // is the same on each call within a test.
  bool Pack() {
    pack::Packer packer(scratch / "out");
    packer.Run(pack::ArchiveJobs(scratch / "assets", "config/local.json"));
    // The manifest job is built from the packer's output so far, so it needs a run of its own
    // after the archives are made.
    packer.Run({pack::ManifestJob(scratch / "assets", packer.Output())});
    return packer.Finish();
  }
};

TEST_F(Packing, ASongComesBackWithItsChartsStageAndMusicAndIsInTheManifest) {
  Source("songs/s/song.txt", fmt::format("{}delay: -7\nreleased: 1999-12-31\n", Song));
  Source("songs/s/stage/bg.anim", "picture moon 4 2\nclip main 1\ndraw moon\n");
  Source("songs/s/stage/art.svg", Sheet({"moon"}, {{"kelmo", 3}}));
  Source("prizes/7/prize.txt", "type: song\nname: 曲\nsong: s\n");
  Source("prizes/7/art.svg", Sheet({"Settings_2"}));
  ASSERT_TRUE(Pack());
  // The archive's size has to turn up twice, before the "prizes" key and after it, because prize 7
  // hands out this same song.
  const std::string size = fmt::format("\"size\": {}", Built("songs/s.cpk").size());
  EXPECT_THAT(std::string(pack::AsText(Built("manifest.json"))), ContainsRegex(size + ".*\"prizes\".*" + size));

  Install("s", Built("songs/s.cpk"));
  KelmoCPKLoader loader("s");
  Await(loader.BindRequestAsync());
  const KelmoMelodyAttribute song = Await(loader.LoadMelodyAttributeAsync());
  // Some values come back in another form: the release date 1999-12-31 as the number 19991231, and
  // the preview at 1 second as 1000. The sound takes its name from the song's folder.
  EXPECT_THAT(std::tie(song.Genre, song.Delay, song.Generation, song.Stars, song.Branches, song.IsAnimationEnabled,
                       song.LoopStartTime, song.Title, song.Pronunciation, song.WavFileName),
              FieldsAre(GenreCategory::Game, -7, 19991231, ElementsAre(1, 2, 3, 4), SizeIs(4), true, 1000, "曲",
                        "きょく", "s"));
  EXPECT_NO_THROW(kelmocore::Chart::Decode(song.MusicScores.at(3)));
  // The stage's one picture, moon, comes under key 2; the three kelmo pictures of the same sheet
  // are loaded separately.
  EXPECT_THAT(Await(loader.LoadAnimationsAsync()).textures, ElementsAre(Pair(2, SizeIs(1))));
  EXPECT_THAT(Await(loader.LoadKelmoTexturesAsync()).textures, SizeIs(3));
  loader.AddMelody("s");
  // The tune is eight quarter notes long, four in CDEF and four in G4, and at 120 a minute that
  // makes 4000 ms. The audition may be a second shorter, in keeping with the preview point at 1.
  EXPECT_GE(Audio::Instance().CueLengthMs("s", "s"), 4000);
  Audio::Instance().AddCueSheet("audition", Archive(scratch / "out/server/auditions/s.cpk"), "s.acb");
  EXPECT_GE(Audio::Instance().CueLengthMs("audition", "s"), 3000);

  // Prize 7 still names song s, so the second pack must fail although the first one succeeded with
  // the same output folder.
  fs::remove_all(scratch / "assets/songs/s");
  EXPECT_FALSE(Pack()) << "the prize has lost its song";
}

TEST_F(Packing, PrizesAndEventsHoldWhatTheirReadersAskFor) {
  Source("prizes/1/prize.txt", "type: costume\nname: 服\n");
  Source("prizes/1/Alarm.cues", "cue Alarm; tone 440 decay=0.1");
  // The counts are what the costume loader is tried with; ResultSucceeded, for one, has 7
  // pictures, so index 6 below is its last.
  Source("prizes/1/art.svg",
         Sheet({"Settings_2"},
               {{"Game", 16}, {"Menu", 2}, {"ResultCommon", 2}, {"ResultFailed", 3}, {"ResultSucceeded", 7}}));
  Source("prizes/2/prize.txt", "type: wallpaper\nname: 壁\n");
  Source("prizes/2/art.svg", Sheet({"Settings_2"}));
  Source("prizes/2/wallpaper.svg", R"(<svg width="2160" height="1920"></svg>)");
  Source("events/e/art.svg", Sheet({"select_back_tile", "select_back_c", "prize_front_rb", "icon_1", "title_0_1"}));
  ASSERT_TRUE(Pack());
  // Scaling 2160x1920 to a width of 960 gives a height of 853.3, which is rounded up to 854.
  EXPECT_EQ(Texture::Decode(Built("prizes/2_960x854.png"))->Height(), 854);

  Put("prize/costume/1.cpk", Built("prizes/1.cpk"));
  KelmoCostumeLoader costume("1");
  Await(costume.BindRequestAsync());
  EXPECT_THAT(Await(costume.LoadBonusDataFileAsync()), FieldsAre(true, false, IsEmpty()));
  EXPECT_EQ(Sprite(Await(costume.LoadResultSucceededTexturesAsync()).at(6)).Size(), (Vec2{4, 2}));
  // Alarm.cues is cue text in the sources, and the archive holds it as Alarm.acb.
  EXPECT_NO_THROW(costume.AddVoice("Alarm", "Alarm.acb"));

  Put("Event/e.cpk", Built("events/e.cpk"));
  KelmoEventTextureLoader event("e");
  Await(event.BindRequestAsync());
  // Keys are not positions in the sheet: the first two pictures come back as 4 and 5, and the
  // third, prize_front_rb, as 3.
  EXPECT_THAT(Await(event.LoadSelectBackgroundAsync()), ElementsAre(testing::Key(4), testing::Key(5)));
  EXPECT_THAT(Await(event.LoadPrizeFrontAsync()), ElementsAre(testing::Key(3)));
  // The arguments are the numbers at the end of the names: icon_1 and title_0_1.
  EXPECT_TRUE(Await(event.LoadPrizeIconAsync(1)) && Await(event.LoadMelodyTitleAsync(0, 1)));
}

TEST_F(Packing, AMistakeIsReportedWithItsFileAndLine) {
  const std::array<std::string, 3> cases[] = {
      {"song.txt", fmt::format("{}tempo: 120", Song), "song.txt:7: \"tempo\" is none of"},
      {"song.txt", fmt::format("{}title: 二", Song), "song.txt:7: \"title\" is given twice"},
      {"song.txt", fmt::format("{}\nreleased: 2021-02-30", Song), "song.txt:8: \"released\""},
      {"song.txt", "role: initial\ngenre: jazz", "song.txt:2: \"genre\" is one of pop"},
      {"song.txt", "role: initial\ngenre: pop\nstars: 1 2 3", "song.txt:3: \"stars\" needs"},
      {"notes.chart", fmt::format("{}d x", Chart), "notes.chart:11: "},
      {"stage/bg.anim", "clip main 1\ndraw nothing", "bg.anim:2: "},
  };
  const auto cipher = pack::ArchiveCipher::FromSettings("config/local.json");
  for (const auto& [file, text, message] : cases) {
    // Both files are restored first, so that a case does not inherit the mistake of the one
    // before. The stage file is not restored, so its case has to stay last.
    Source("songs/s/song.txt", Song);
    Source("songs/s/notes.chart", Chart);
    Source("songs/s/" + file, text);
    EXPECT_THAT([&] { pack::PackSong(scratch / "assets/songs/s", cipher); },
                ThrowsMessage<pack::SourceError>(HasSubstr(message)));
  }
}

TEST_F(Packing, EveryClickOfTheCalibrationSongLiesOnItsNote) {
  Install("tmap4", Resources::LoadBytes("Timing/tmap4.cpk"));
  KelmoCPKLoader loader("tmap4");
  Await(loader.BindRequestAsync());
  const KelmoMelodyAttribute song = Await(loader.LoadMelodyAttributeAsync());
  std::vector<double> notes;
  for (const kelmocore::Note& note : kelmocore::Chart::Decode(song.MusicScores.at(0)).notes) {
    // Notes of other types are left out, as no click is expected for them.
    if (kelmocore::IsNormal(note.type)) notes.push_back(note.time);
  }

  const engine::CueSheet sheet(std::shared_ptr(Archive(loader.GetCPKPath()).Open("tmap4.acb")));
  const Cue& cue = *sheet.Find(song.WavFileName);
  std::vector<StereoFrame> frames(cue.frames);
  CueDecoder(cue).Read(frames);
  const auto level = [](const StereoFrame& frame) { return std::abs(frame.left) + std::abs(frame.right); };
  // A frame counts as part of a click when it is louder than a quarter of the loudest frame, with
  // both channels added together.
  const auto threshold = level(std::ranges::max(frames, {}, level)) / 4;
  std::vector<double> clicks;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // At 48 frames to the millisecond, frame 48000 lies at 1000 ms. The song's delay then moves it
    // onto the chart's time.
    const double chartTime = static_cast<double>(i) / 48 + song.Delay;
    // One click spans many loud frames. Only the first is taken, and the next click must start
    // more than 400 ms later, so a chart with closer notes could not be checked this way.
    if (level(frames[i]) > threshold && (clicks.empty() || chartTime > clicks.back() + 400))
      clicks.push_back(chartTime);
  }
  // Two empty lists would match, so a fair number of notes is demanded first. Pointwise also needs
  // equal lengths, so one click too many or too few fails as well.
  ASSERT_GT(notes.size(), 100);
  EXPECT_THAT(clicks, Pointwise(DoubleNear(3), notes));
}

}  // namespace
}  // namespace KELMO_APP
