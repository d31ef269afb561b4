/*
 * Checks how the song catalogue is put together from archives on the device, save records,
 * ownership records and server answers, and how songs are sorted, withdrawn and evicted. The tests
 * on the fixture share process-wide singletons for the save, the user and the caches. Most of them
 * put archives and records in place first, then await a refresh, then compare the files left on
 * the device with what the caches list. A Launch in the middle of a test stands for a restart, so
 * whatever is checked after it has to come from disk.
 */
#include "content/audio/cri_ware_handler.h"
#include "content/cache/melody_expansion_data_cached.h"
#include "content/download/melody_download_executor_base.h"
#include "content/prize/prize_cache.h"
#include "content/prize/prize_loaders.h"
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "engine/audio/audio.h"
#include "framework/time/absolute_timer.h"
#include "tests/content/content_fixture.h"

namespace KELMO_APP {
namespace {

using namespace testing;
using Catalogue = ContentTest;
using Extractor = KelmoMelodyCategoryExtractor;

// Later than every server time set in these tests, so a dated ownership does not run out halfway
// through one.
constexpr const char* NextYear = "20990101000000";

MelodyAttributeCache& Table() { return MelodyAttributeCache::Instance(); }

// Hands the cache a complete server answer. Leaving an id out of a later answer does not withdraw
// it; only `withdrawnIds` does that.
void Answer(const std::vector<std::string>& initialIds, std::vector<std::string> withdrawnIds = {}) {
  InitialMelodyListEntry entry{.last_response_date = "today", .disabled_product_ids = std::move(withdrawnIds)};
  for (const std::string& id : initialIds) entry.music_pack.push_back({.id = id, .period = "19850102"});
  SaveCacheData::InitialMelodyCache().UpdateCache(entry);
}

// A stored high score is what counts as a play, both for the play categories and for the choice of
// the song to evict.
void Play(const std::string& id) { UserInformation::HiScoreProperty().SetHiScore({.Name = id}); }

TEST(SongRecord, TakesTheServersCoursesAndAFifthOnlyWithALevel) {
  // "1985x" is not wholly a number, so the date falls back to 0 and not to 1985.
  KelmoMelodyAttribute song(InitialMelodyPack{.id = "a", .period = "1985x"});
  EXPECT_EQ(song.Generation, 0);
  // The levels that are not given stay 0. The 8 and the 9 land at indices 3 and 4, and a fork
  // value of 2 reads as a plain true.
  song.SetExpansionMelodyData({.rights_info = 1, .crs3lvl_1p = 8, .crs4lvl_1p = 9, .crs3lvl_fork_1p = 2}, true, false);
  EXPECT_THAT(song.Stars, ElementsAre(0, 0, 0, 8, 9));
  EXPECT_THAT(song.Branches, ElementsAre(false, false, false, true, false));
  EXPECT_TRUE(song.IsExistDifficultyMax() && song.IsRightsInfo && song.IsFavorite);
  EXPECT_FALSE(song.DisplayCopy().IsFavorite);
  // Without a fifth level the new data leaves four courses, counted from 0, hence a difficulty of
  // 3. A rights value of 2 does not mark the song as managed, whereas 1 did above.
  song.SetExpansionMelodyData({.rights_info = 2}, false, false);
  EXPECT_EQ(song.Difficulty(), 3);
  EXPECT_FALSE(song.IsRightsInfo);
}

TEST_F(Catalogue, CategoriesChangeAtTheirBoundaries) {
  KelmoMelodyAttribute song;
  // A digit goes with the first kana row, and ごま with か in spite of its voicing mark. An empty
  // reading, katakana and kanji share 7 with ゆ, so that index doubles as the fallback.
  for (const auto& [reading, key] : std::map<std::string, int>{{"", 7},
                                                               {"9", 0},
                                                               {"おわり", 0},
                                                               {"か", 1},
                                                               {"ごま", 1},
                                                               {"さ", 2},
                                                               {"もち", 6},
                                                               {"ゆ", 7},
                                                               {"ア", 7},
                                                               {"祭", 7}}) {
    song.Pronunciation = reading;
    EXPECT_EQ(Extractor::ConvertAlphabet(song), key) << reading;
  }
  // Each decade from 1980 has its index, up to 4. The year 2039 would be 5 by plain counting but
  // stays at 4, because 5 is kept for songs without a date or from before 1980.
  for (const auto& [date, key] :
       std::map<int, int>{{0, 5}, {19791231, 5}, {19800101, 0}, {19900101, 1}, {20191231, 3}, {20391231, 4}}) {
    song.Generation = date;
    EXPECT_EQ(Extractor::ConvertGeneration(song), key) << date;
  }

  // Plays are looked up by id, so the song needs one from here on. Never played gives 5.
  song.MelodyId = "a";
  EXPECT_EQ(Extractor::ConvertPlayedRecently(song), 5);
  // The clock must be set before the first play, as a play is stamped with the server time.
  AbsoluteTimer::UpdateConnectServerTime("20240101120000");
  // The index is read before each play, so the four values belong to 0, 1, 2 and 3 plays; two and
  // three plays share one category.
  for (const int key : {6, 5, 4, 4}) {
    EXPECT_EQ(Extractor::ConvertPlayCount(song), key);
    Play("a");
  }
  // The last play was at noon on 1 January. One second before noon on 1 February is still within
  // the month and gives 0, noon itself gives 1. The map is walked in key order, so the clock only
  // moves forward.
  for (const auto& [now, key] :
       std::map<std::string, int>{{"20240201115959", 0}, {"20240201120000", 1}, {"20250101000000", 4}}) {
    AbsoluteTimer::UpdateConnectServerTime(now);
    EXPECT_EQ(Extractor::ConvertPlayedRecently(song), key) << now;
  }
}

TEST_F(Catalogue, ASongsPositionFollowsTheSortUnlessItsGenreIsSpecial) {
  KelmoMelodyAttribute song;
  song.Genre = GenreCategory::Vocaloid;
  song.Stars = {2, 4, 7, 9};
  EXPECT_EQ(KelmoCoreCommonConstant::GetCategoryIndex(SortKind::Genre, song), 3);
  // An unknown genre gives -1 here, while the lookup by number at the end of the test throws.
  EXPECT_EQ(Extractor::GetInCategoryIndex(GenreCategory{42}), -1);

  // GetIndexByCategory takes the sort from these shared settings, unlike GetCategoryIndex, which
  // is told the sort. Both use the difficulty filter stored here.
  auto& property = UserInformation::Property();
  property._sortKey = SortKind::Star;
  property._filterAttribute._difficultyFilter = decltype(property._filterAttribute._difficultyFilter)::Hard;
  EXPECT_EQ(KelmoCoreCommonConstant::GetCategoryIndex(SortKind::Star, song), 7);
  // Max asks for the fifth course. This song has four, so it goes to index 0 and not to that of
  // its hardest course.
  property._filterAttribute._difficultyFilter = decltype(property._filterAttribute._difficultyFilter)::Max;
  EXPECT_EQ(Extractor::GetIndexByCategory(song), 0);
  // A stamp song keeps its own place at 11 even though the sort is by stars.
  song.Genre = GenreCategory::Stamp;
  EXPECT_EQ(KelmoCoreCommonConstant::GetCategoryIndex(SortKind::Star, song), 11);
  EXPECT_THROW(KelmoCoreCommonConstant::GetCategoryIndex(SortKind::Genre, 42), std::invalid_argument);
}

TEST_F(Catalogue, OwnershipDecidesWhatCameFromTheCatalogueAndWhatMayBePlayed) {
  // Asked before anything has been put into the folder, which has to give an empty list and not an
  // error.
  EXPECT_THAT(KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(), IsEmpty());
  // The last five names must not be taken for songs: the calibration song, an unfinished download,
  // two wrong extensions and a file in a subfolder. One byte of content is enough, because
  // ownership is judged by name without opening the archive.
  for (const char* name : {"plain.cpk", "initial.cpk", "reward.cpk", "both.cpk", "pack.cpk", "lent.cpk", "shared.cpk",
                           "tmap4.cpk", "__download__.cpk", "b.CPK", "c.cpk.tmp", "d.cpk/e.cpk"}) {
    Put(fmt::format("dlc/{}", name), {0});
  }
  Answer({"initial"});
  // For stamp and event songs the last argument decides whether they count as catalogue songs as
  // well. "both" and "shared" carry true and appear in the lists below, "reward" and "lent" carry
  // false and do not. A bought pack stays out even with true.
  UserInformation::StampMelodyProperty().AddStampMelody("reward", NextYear, false);
  UserInformation::StampMelodyProperty().AddStampMelody("both", NextYear, true);
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Pack, "pack", "", true);
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "lent", NextYear, false);
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "shared", NextYear, true);

  EXPECT_THAT(KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(), ElementsAre("plain", "shared"));
  // Passing false lets in the stamp song that is also a catalogue song, but still not the one that
  // is a stamp song alone.
  EXPECT_THAT(KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(false),
              ElementsAre("both", "plain", "shared"));
  EXPECT_THAT(KelmoPossessionsCPKLoader::GetStampPossessionMelodyIds(), ElementsAre("both", "reward"));
  // The second argument opens songs that are merely lent by an event. A song without any ownership
  // record is not barred.
  EXPECT_TRUE(Table().CanPlay("shared", false) && Table().CanPlay("elsewhere", false) && Table().CanPlay("lent", true));
  EXPECT_FALSE(Table().CanPlay("lent", false));
}

TEST_F(Catalogue, ARefreshReadsEachArchiveOnceAndListsOnlyThoseRecorded) {
  // Three cases side by side: "a" has a file and a record, "unrecorded" only a file, "gone" only a
  // record. Only the first may be listed, and the stray file is left where it is.
  Install("a", SongArchive("A").Finish());
  Put("dlc/unrecorded.cpk", SongArchive().Finish());
  SaveCacheData::SaveCPK().Add("gone", 5, false);
  UserInformation::StampMelodyProperty().AddStampMelody("a", NextYear, false);
  Answer({"initial"});
  Await(Table().LoadUncachedAsync());
  EXPECT_THAT(FilesOnDevice("dlc"), ElementsAre("a.cpk", "unrecorded.cpk"));
  EXPECT_FALSE(Table().HasMelody("unrecorded") || Table().HasMelody("gone"));

  fs::remove(OnDevice("dlc/unrecorded.cpk"));
  Launch();
  // Read before any refresh in this run, so the title must have been written to the saved stamp
  // record by the earlier one.
  EXPECT_EQ(UserInformation::StampMelodyProperty().GetMelody("a")->Title(), "題A");
  // The task has to finish within Start, without waiting for a frame, since what the refresh needs
  // was saved before the restart.
  EXPECT_FALSE(App::Root().Start(Table().LoadUncachedAsync()).IsRunning()) << "nothing had to be read";
  const auto songs = Table().GetMelodyAttributes();
  ASSERT_THAT(songs, SizeIs(2));
  // The sound file's name is still empty, because the saved summary does not hold it; it arrives
  // when the song itself is loaded below.
  EXPECT_THAT(std::tie(songs[0]->Genre, songs[0]->Generation, songs[0]->Pronunciation, songs[0]->WavFileName),
              FieldsAre(GenreCategory::Classic, 19991231, "だい", ""));

  Await(Table().ToCacheMemoryAsync("a"));
  Await(Table().ToCacheMemoryAsync("initial"));
  // These pointers were taken before the loads, so the loads must fill in the existing entries and
  // not replace them. "initial" has no archive on the device and falls back to the default music.
  EXPECT_EQ(songs[0]->WavFileName, "music");
  EXPECT_TRUE(Table().IsCached("initial") && songs[1]->IsPlayDefaultBGM);
}

TEST_F(Catalogue, TheLoadingMessageCountsTheArchivesReadAndThenGoes) {
  for (const char* id : {"a", "b", "c"}) Install(id, SongArchive().Finish());
  const Handle refresh = App::Root().Start(Table().LoadUncachedAsync());
  // With three archives the steps are 100/3 and 200/3 rounded down. The line breaks belong to the
  // search text, as a bare "0%" would also be found in "100%". A step that never showed would make
  // RunUntil throw.
  for (const char* percent : {"\n\n0%", "\n\n33%", "\n\n66%", "\n\n100%"}) {
    RunUntil([&] { return Showing(percent) == 1; });
  }
  RunUntil([&] { return !refresh.IsRunning() && Showing("ゲームデータをロードしています。") == 0; });
}

TEST_F(Catalogue, OnlyAnUnreadableSongGoesWithItsOwnershipAndACancelledReadDeletesNothing) {
  // The archive itself is well formed, but its song record is three bytes stored without the
  // enciphering that SongArchive applies, so only the reading of the record fails.
  pack::ArchiveWriter garbled = NewArchive();
  garbled.Add("Info.btas", {1, 2, 3});
  Install("bad", garbled.Finish());
  Install("good", SongArchive().Finish());
  // A song without courses is readable all the same, and is kept with a course level of -1.
  Install("courseless", SongArchive("", {}).Finish());
  // Gives the unreadable song an ownership and a download record, so that there is something to
  // remove with it. "absent" is a stamp song without an archive, whose record has to go too.
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Prize, "bad", "", true);
  UserInformation::DownloadMelodyProperty().SetDownloadRecord("bad", false);
  UserInformation::StampMelodyProperty().AddStampMelody("absent", NextYear, false);
  Await(Table().LoadUncachedAsync());

  // Stopped after one frame, in the middle of the read. A cancelled read must not be mistaken for
  // an unreadable archive, or "good" would be missing after the restart.
  const Handle read = App::Root().Start(Table().ToCacheMemoryAsync("good"));
  Step();
  read.Stop();
  Step();

  Await(Table().ToCacheMemoryAsync("courseless"));
  EXPECT_EQ(Table().GetMelodyAttribute("courseless")->Difficulty(), -1);

  Launch();
  EXPECT_THAT(FilesOnDevice("dlc"), ElementsAre("courseless.cpk", "good.cpk"));
  EXPECT_THAT(SaveCacheData::SaveCPK().MelodyCPKCacheAttributes(),
              Contains(AllOf(Field(&MelodyCPKCacheAttribute::_melodyId, "courseless"),
                             Field(&MelodyCPKCacheAttribute::_courseLevel, -1))));
  EXPECT_THAT(SaveCacheData::SaveCPK().MelodyCPKCacheAttributes(), SizeIs(2));
  EXPECT_FALSE(UserInformation::PackMelodyProperty().IsMelodyId("bad"));
  EXPECT_FALSE(UserInformation::StampMelodyProperty().HasStampMelody());
  EXPECT_THAT(UserInformation::DownloadMelodyProperty().GetAllMelodyIds(), IsEmpty());
  EXPECT_TRUE(SaveData::GetSaveBackupFilePath());
}

TEST_F(Catalogue, AWithdrawalDeletesOnlySongsThatCameAsInitialSongs) {
  auto& cache = SaveCacheData::InitialMelodyCache();
  // Before the first answer the list holds 15 ids of its own, yet IsInitialMelodyId does not count
  // them as initial songs.
  EXPECT_THAT(cache.InitialMelodyIds(), AllOf(SizeIs(15), Contains("moji")));
  EXPECT_FALSE(cache.IsInitialMelodyId("moji"));
  // Lies one level above the song folder, just where the id "../x" would lead.
  Put("x.cpk", {0});
  Install("moji", {0});
  // Installed before an answer names it, so it did not come as an initial song and survives its
  // withdrawal. "free" is installed after its answer and is deleted.
  Install("earlier", {0});
  Answer({"free", "earlier", "stays"});
  Install("free", {0});
  Answer({"free"});
  // Ids missing from the latest answer stay in front, and those it names move to the end.
  EXPECT_THAT(cache.InitialMelodyIds(), ElementsAre("earlier", "stays", "free"));

  // Clears the update flag, so that the check below speaks for the next answer alone.
  cache.UpdateCompleted();
  Answer({}, {"free", "earlier", "moji", "../x", ""});
  EXPECT_TRUE(cache.IsUpdate());
  EXPECT_THAT(cache.InitialMelodyIds(), ElementsAre("stays"));
  EXPECT_THAT(FilesOnDevice("dlc"), ElementsAre("earlier.cpk"));
  EXPECT_TRUE(fs::exists(OnDevice("x.cpk")));

  cache.UpdateCompleted();
  // "moji" is already gone, so withdrawing it again changes nothing and must not raise the flag.
  Answer({}, {"moji"});
  EXPECT_FALSE(cache.IsUpdate());
}

TEST(SongData, MergesSongsAndReplacesTheListsOnlyWhenTheyDiffer) {
  MelodyExpansionDataEntry cached{
      .music_info = {{.id = "a"}, {.id = "b"}}, .recommend_info = {{"a", 1}, {"b", 2}}, .favorite_list = {"a", "b"}};
  // The same entries in another order, one with a different third field. Neither difference counts
  // as a change.
  MelodyExpansionDataEntry answer{.recommend_info = {{"b", 2, "another day"}, {"a", 1}}, .favorite_list = {"b", "a"}};
  // Works on the same `cached` every time, so a merge starts from what the one before left behind.
  const auto merge = [&] { return MelodyExpansionDataCached(answer, cached).HasCacheUpdated(); };
  EXPECT_FALSE(merge());

  answer.music_info = {{.id = "a", .title = "new"}};
  answer.recommend_info[0].priority = 3;
  answer.favorite_list[0] = "c";
  EXPECT_TRUE(merge());
  // The answer names only "a". It replaces the cached entry and moves to the end, while "b" stays
  // although the answer lacks it.
  EXPECT_THAT(cached.music_info,
              ElementsAre(Field(&MelodyExpansionData::id, "b"), Field(&MelodyExpansionData::title, "new")));
  EXPECT_EQ(cached.recommend_info[0].priority, 3);
  EXPECT_THAT(cached.favorite_list, ElementsAre("c", "a"));
}

TEST_F(Catalogue, TheRightsManagedSongUnusedForLongestMakesRoom) {
  // The record is stamped with the server time, so the clock has to be set first. True marks the
  // song as rights-managed.
  const auto download = [](const std::string& id, const char* when) {
    AbsoluteTimer::UpdateConnectServerTime(when);
    UserInformation::DownloadMelodyProperty().SetDownloadRecord(id, true);
  };
  Install("played", SongArchive().Finish());
  Install("unplayed", SongArchive().Finish());
  Await(Table().LoadUncachedAsync());
  download("played", "20200101000000");
  download("unplayed", "20210101000000");
  // Ids 2 to 198 are 197 records, which makes 199 with the two installed songs: one short of the
  // number at which room has to be made.
  for (int i = 2; i < 199; ++i) download(std::to_string(i), "20220101000000");
  // Stamped 2022, this play makes the song downloaded first, in 2020, more recently used than
  // "unplayed" from 2021.
  Play("played");

  MelodyDownloadExecutorBase::DownloadCheck();
  download("last", "20230101000000");
  // There are 200 records now, but a song without managed rights needs none of that room, so both
  // archives stay.
  const KelmoMelodyAttribute unmanaged;
  MelodyDownloadExecutorBase::DownloadCheck(&unmanaged);
  EXPECT_THAT(FilesOnDevice("dlc"), SizeIs(2));
  MelodyDownloadExecutorBase::DownloadCheck();
  EXPECT_THAT(FilesOnDevice("dlc"), ElementsAre("played.cpk"));
}

TEST_F(Catalogue, EachKindOfPrizeLoadsAndOneCutShortIsRemovedAfterARestart) {
  pack::ArchiveWriter writer = NewArchive();
  writer.AddPicture("Settings_2", Picture());
  writer.Add("Bonus.json", pack::ToBytes(R"({"isVoice": true, "voiceChangeId": ["a"]})"));
  const Bytes archive = writer.Finish();
  // One archive serves all four kinds. The recorded size has to equal the file's, since a
  // difference marks a prize as cut short.
  for (const auto& [folder, id] :
       std::map<std::string, std::string>{{"costume", "1"}, {"skin", "2"}, {"sound", "3"}, {"theme", "4"}}) {
    Put(fmt::format("prize/{}/{}.cpk", folder, id), archive);
    SaveCacheData::SavePrize().Add(id, static_cast<int>(archive.size()));
  }
  Put("prize/skin/__download__.cpk", {0});
  Await(PrizeCache::Instance().LoadPrizesAsync());
  for (const char* id : {"1", "2", "4"}) EXPECT_NE(PrizeCache::Instance().GetPrizeIcon(id), nullptr) << id;
  // A sound prize has no icon, although its archive holds the same picture as the others.
  EXPECT_TRUE(PrizeCache::Instance().HasPrize("3") && !PrizeCache::Instance().GetPrizeIcon("3"));
  EXPECT_TRUE(PrizeCache::Instance().IsEnabledPrize(PrizeType::Sound, "tone_07"));
  EXPECT_FALSE(PrizeCache::Instance().IsEnabledPrize(PrizeType::Costume, ""));
  {
    KelmoCostumeLoader costume("1");
    Await(costume.BindRequestAsync());
    const CostumeBonusData bonus = Await(costume.LoadBonusDataFileAsync());
    EXPECT_TRUE(bonus.HasVoiceFor("a") && !bonus.HasVoiceFor("b"));
  }

  // A single byte less than the recorded size is enough to have the prize removed at the next
  // loading.
  fs::resize_file(OnDevice("prize/skin/2.cpk"), archive.size() - 1);
  Launch();
  Await(PrizeCache::Instance().LoadPrizesAsync());
  EXPECT_FALSE(PrizeCache::Instance().HasPrize("2") || PrizeCache::Instance().LoadIfNeeded());
  EXPECT_THAT(FilesOnDevice("prize"), ElementsAre("1.cpk", "3.cpk", "4.cpk"));
  // Another restart shows that the removal of the record was saved as well; an unknown prize has
  // size 0.
  Launch();
  EXPECT_EQ(SaveCacheData::SavePrize().GetFileSize("2"), 0);
}

TEST_F(Catalogue, TheAudioStartsInTheSavedModeAndALatencyIsStoredOnlyWhenThereIsOne) {
  CriWareHandler::Initialize();
  EXPECT_TRUE(Audio::Instance().Config().synchronisedOutput);
  EXPECT_TRUE(UserInformation::MelodyPlaySettingProperty()._isMelodyPlaySonicSync);
  // No output is connected yet, so the measurement has to end by itself and store nothing.
  Await(LatencyCalculation::GetLatency());
  EXPECT_FALSE(UserInformation::MelodyPlayLatencyProperty().IsLatency);
  Audio::Instance().Connect([] { return 0.0; }, 12);
  Await(LatencyCalculation::GetLatency());
  EXPECT_THAT(UserInformation::MelodyPlayLatencyProperty(), FieldsAre(true, 12));
}

}  // namespace
}  // namespace KELMO_APP
