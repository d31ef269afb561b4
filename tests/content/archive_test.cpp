/*
 * Tests the content readers from the bottom up: binary records, archives and their streams, then
 * the loaders for songs and events. Records are written out byte by byte, and archives are built
 * in memory, put on the device and read back. A loader must be bound and awaited before it can
 * load anything. Damaged input has to end in the expected exception or in a part being left out,
 * never in wrong data.
 */
#include "content/event/kelmo_event_texture_loader.h"
#include "content/song/kelmo_cpk_loader.h"
#include "engine/audio/audio.h"
#include "tests/content/content_fixture.h"

namespace KELMO_APP {
namespace {

using namespace testing;
using Archives = ContentTest;

/// A part without flags or animation, in MessagePack.
Bytes Parts(std::initializer_list<std::array<std::uint8_t, 2>> typesAndPictureCounts) {
  // 0x91 opens an array of one, which holds an array of the parts, and each part is a pair opened
  // by 0x92. The short forms limit this to 15 parts and to values below 128.
  Bytes bytes{0x91, static_cast<std::uint8_t>(0x90 + typesAndPictureCounts.size())};
  for (const auto& [type, count] : typesAndPictureCounts) bytes.insert(bytes.end(), {0x92, type, count});
  return bytes;
}

TEST(Records, ReadByPositionInAnyIntegerFormAndSkipWhatIsExtra) {
  // The second form spells the same record with a 16-bit array length and wider integers, and adds
  // a fifth element, a map, which must be skipped.
  for (const Bytes& bytes : {Bytes{0x94, 5, 3, 1, 0xC4, 2, 0xAA, 0xBB},
                             Bytes{0xDC, 0, 5, 0xCC, 5, 0xD1, 0, 3, 1, 0xC4, 2, 0xAA, 0xBB, 0x81, 1, 0xA1, 'x'}}) {
    EXPECT_THAT(DecodePartsHeader(bytes), FieldsAre(5, 3, 1, ElementsAre(0xAA, 0xBB)));
  }
  // 0xFB is -5 in a single byte. The fourth field is nil and the later ones are absent, so they
  // fall back to defaults such as a difficulty of -1.
  const KelmoMelodyAttribute brief = DecodeMelodyAttribute(Bytes{0x94, 1, 8, 0xFB, 0xC0});
  EXPECT_EQ(brief.Genre, GenreCategory::Vocaloid);
  EXPECT_EQ(brief.Delay, -5);
  EXPECT_FALSE(brief.IsCached());
  EXPECT_EQ(brief.Difficulty(), -1);
}

TEST(Records, RefuseWhatDoesNotFit) {
  // 0xCD 1 0 is 256, one more than a byte holds, and 0xFF is -1. The absurd cases announce about
  // four billion items or nest 100,000 arrays, and must be refused before memory or stack runs
  // out.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"nil", {0xC0}},
      {"cut short", {0x94, 5, 3}},
      {"too large", {0x91, 0xCD, 1, 0}},
      {"negative", {0x91, 0xFF}},
      {"text for bytes", {0x94, 5, 3, 1, 0xA1, 'x'}},
      {"absurd array", {0xDD, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"absurd bytes", {0x94, 5, 3, 1, 0xC6, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"absurd depth", Bytes(100'000, 0x91)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(DecodePartsHeader(bytes), RecordFormatError) << name;
}

TEST_F(Archives, BindOnALaterFrameAndAgainAfterBeingDisposed) {
  Put("a.cpk", pack::Zip({{"entry", {1, 2, 3}}}));
  CPKBindable binding;
  EXPECT_THAT([&] { Await(binding.LoadFileAsync("entry")); }, ThrowsMessage<std::logic_error>("Bind ID is invalid."));

  // Started but not awaited, so disposal overtakes it. When it ends later, it must not attach its
  // archive to the new binder.
  const Handle abandoned = binding.Start(binding.BindRequestAsync(OnDevice("a.cpk")));
  EXPECT_FALSE(binding.EnabledBindID());
  binding.Dispose();
  // A second disposal must be harmless.
  binding.Dispose();
  binding.CreateBinder();
  RunUntil([&] { return !abandoned.IsRunning(); });
  EXPECT_FALSE(binding.EnabledBindID());

  Await(binding.BindRequestAsync(OnDevice("a.cpk"), 30));
  EXPECT_THAT(Await(binding.LoadFileAsync("entry", 30)), ElementsAre(1, 2, 3));
  EXPECT_THROW(Await(binding.LoadFileAsync("other")), ArchiveError);
}

TEST_F(Archives, DamageIsReportedAndNeverGivesWrongBytes) {
  const Bytes contents = pack::ToBytes("the bytes of the one entry");
  const Bytes whole = pack::Zip({{"entry", contents}});
  EXPECT_THROW(Archive(OnDevice("missing.cpk")), ArchiveError);
  // Tries every shorter length from 0 up to one byte less than the whole.
  for (std::size_t i = 0; i < whole.size(); ++i) {
    Put("cut.cpk", {whole.begin(), whole.begin() + i});
    EXPECT_THROW(Archive(OnDevice("cut.cpk")), ArchiveError) << i;

    Bytes changed = whole;
    // Flips four bits of one byte. Some bytes may not matter to the contents, so either the right
    // contents or an ArchiveError will do.
    changed[i] ^= 0x55;
    Put("changed.cpk", changed);
    try {
      EXPECT_EQ(Archive(OnDevice("changed.cpk")).Read("entry"), contents) << i;
    } catch (const ArchiveError&) {
    }
  }
}

TEST_F(Archives, AStreamSeeksAndOutlivesItsArchiveAndItsFile) {
  Put("a.cpk", pack::Zip({{"before", {9}}, {"music", {0, 1, 2, 3, 4}}}));
  // The archive is a temporary that is gone after this line, and the file goes next, so the stream
  // has to keep what it needs by itself.
  const auto stream = Archive(OnDevice("a.cpk")).Open("music");
  fs::remove(OnDevice("a.cpk"));

  Bytes buffer(8);
  EXPECT_EQ(stream->Read(buffer), 5);
  EXPECT_EQ(stream->Read(buffer), 0);
  // The entry has five bytes, so 6 lies beyond its end and is refused. Position 3 then leaves two
  // bytes to read.
  EXPECT_FALSE(stream->Seek(6));
  ASSERT_TRUE(stream->Seek(3));
  EXPECT_EQ(stream->Read(buffer), 2);
  // The last read filled two bytes, and the rest of the buffer still holds older data.
  EXPECT_THAT(std::span(buffer).first(2), ElementsAre(3, 4));
}

TEST_F(Archives, ASongGivesItsRecordItsMusicAndThePartsThatAreWhole) {
  pack::ArchiveWriter archive = SongArchive();
  archive.Add("x.acb", CueSheet("music"));
  // Each pair is a type and the number of pictures it promises. Part 0 has both of its pictures
  // and part 1 promises none, so they are the two in the map; the three drum pictures come through
  // their own call.
  archive.AddEnciphered("Anim.btas", Parts({{0, 2}, {1, 0}, {2, 2}, {9, 1}, {5, 3}}));
  for (const char* name : {"dancer_0", "bg_0", "kelmo_0", "kelmo_1", "kelmo_2"}) {
    archive.AddPicture(fmt::format("Textures/{}", name), Picture());
  }
  archive.AddPicture("Textures/dancer_1", pack::ToBytes("no picture"));
  Install("x", archive.Finish());
  EXPECT_THAT([] { KelmoCPKLoader("y"); }, ThrowsMessage<std::invalid_argument>("does not exist of [y]"));

  KelmoCPKLoader loader("x");
  Await(loader.BindRequestAsync());
  const KelmoMelodyAttribute song = Await(loader.LoadMelodyAttributeAsync());
  EXPECT_THAT(std::tie(song.MelodyId, song.Delay, song.Stars, song.Title, song.MusicScores, song.LoopStartTime),
              FieldsAre("x", -20, ElementsAre(2, 3, 5, 7), "題", SizeIs(4), 1500));
  const auto textures = Await(loader.LoadAnimationsAsync()).textures;
  EXPECT_THAT(textures, ElementsAre(Pair(0, SizeIs(2)), Pair(1, IsEmpty())));
  EXPECT_EQ(textures.at(0).at(1)->Width(), 2) << "a picture that does not decode still fills its place";
  EXPECT_THAT(Await(loader.LoadKelmoTexturesAsync()), FieldsAre(true, SizeIs(3)));

  // The music is handed to the audio system, where it must stay playable after the loader is
  // disposed.
  loader.AddMelody(song.WavFileName);
  loader.Dispose();
  EXPECT_EQ(Audio::Instance().CueLengthMs("music", "music"), 100);
}

TEST_F(Archives, ASongsDrumIsAllOrNothingAndAPartMayComeOnlyOnce) {
  const auto bind = [&](const Bytes& parts) {
    // Installs a fresh song under the same name each time, with one drum picture whatever the
    // parts say.
    pack::ArchiveWriter archive = NewArchive();
    archive.AddEnciphered("Anim.btas", parts);
    archive.AddPicture("Textures/kelmo_0", Picture());
    Install("x", archive.Finish());
    auto loader = std::make_unique<KelmoCPKLoader>("x");
    Await(loader->BindRequestAsync());
    return loader;
  };
  // Three pictures are promised and one exists, so none is given, though the flag still says that
  // the part is there. Without the part, the flag is false.
  EXPECT_THAT(Await(bind(Parts({{5, 3}}))->LoadKelmoTexturesAsync()), FieldsAre(true, IsEmpty()));
  EXPECT_THAT(Await(bind(Parts({{2, 0}}))->LoadKelmoTexturesAsync()), FieldsAre(false, IsEmpty()));
  EXPECT_THROW(Await(bind(Parts({{2, 0}, {2, 0}}))->LoadAnimationsAsync()), RecordFormatError);
}

TEST_F(Archives, AnEventsPicturesFindTheirPlacesAndAnIconNeedsItsExactId) {
  pack::ArchiveWriter archive = NewArchive();
  archive.Add("TextureData.json", pack::ToBytes(R"({"selectFront": ["a_c", "a_bg", "a_c_rb", "a_tile", "plain"],
                                                   "prizeIcon": ["icon_15", "icon_7"]})"));
  // The widths run from 1 to 6 in the order of the names, which lets a picture be recognised by
  // its width.
  int width = 0;
  for (const char* name : {"a_c", "a_bg", "a_c_rb", "a_tile", "plain", "icon_15"})
    archive.AddPicture(name, Picture(++width));
  Put("Event/e.cpk", archive.Finish());

  KelmoEventTextureLoader loader("e");
  Await(loader.BindRequestAsync());
  std::map<int, int> widths;
  for (const auto& [slot, picture] : Await(loader.LoadSelectFrontAsync())) widths[slot] = picture->Width();
  // Slot 0 holds plain (5), slot 3 a_c_rb (3), slot 4 a_bg (2) and slot 5 a_tile (4). The picture
  // a_c, of width 1, ends up in no slot.
  EXPECT_THAT(widths, ElementsAre(Pair(0, 5), Pair(3, 3), Pair(4, 2), Pair(5, 4)));
  EXPECT_THAT(Await(loader.LoadPrizeFrontAsync()), IsEmpty());
  EXPECT_NE(Await(loader.LoadPrizeIconAsync(15)), nullptr);
  // 5 is the tail of icon_15 and must not match it. 7 is listed in the JSON but has no picture, so
  // it gives null as well.
  EXPECT_EQ(Await(loader.LoadPrizeIconAsync(5)), nullptr);
  EXPECT_EQ(Await(loader.LoadPrizeIconAsync(7)), nullptr);
}

}  // namespace
}  // namespace KELMO_APP
