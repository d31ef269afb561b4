/*
 * Checks how the song list is built, filtered, sorted, split into panels and filled with details,
 * and how catalogues are merged into the stored one. Some tests pass small hand-made lists
 * straight to the filter, the sorter, the panel builder or the loader. Others await the initial
 * melodies and then the attribute handler, in that order, and look at the list that results.
 * Archives, play records and save data are shared state, so a test sets them up before it builds
 * or filters.
 */
#include <gmock/gmock.h>

#include "common/song_data/subscription_melodies_cached.h"
#include "content/song/kana_order.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/core/request.h"
#include "select/list/melody_attribute_handler.h"
#include "select/list/melody_filter.h"
#include "select/list/melody_item_panel_async_processor.h"
#include "select/list/melody_records.h"
#include "select/scroll/panels_scroller.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

using enum GenreCategory;
using testing::ElementsAre;

MelodyRecord Song(std::string id, GenreCategory genre, std::string reading = {},
                  std::vector<std::int8_t> stars = {1, 2, 3, 4}) {
  const auto song = std::make_shared<KelmoMelodyAttribute>();
  std::tie(song->MelodyId, song->Genre, song->Pronunciation, song->Stars) = std::tie(id, genre, reading, stars);
  return song;
}

MelodyRecord Recommendation(std::string id, int priority) {
  const auto song =
      std::make_shared<RecommendMelodyAttribute>(RecommendMelodyData{.id = id, .priority = priority}, 0, false, false);
  song->Genre = Download;
  song->Stars = {1, 2, 3, 4};
  return song;
}

std::string Ids(const MelodyList& melodies) {
  std::string ids;
  for (const MelodyRecord& melody : melodies) ids += (ids.empty() ? "" : " ") + melody->MelodyId;
  return ids;
}

void Play(const std::string& id, MelodyDifficulty course, bool isClear) {
  UserInformation::HiScoreProperty().SetHiScore(
      {.Name = id, .Course = static_cast<int>(course), .Score = 10, .IsClear = isClear});
}

TEST(KanaOrder, FollowsTheDictionary) {
  // Neighbours show the rules: ABD follows abc although its bytes are smaller, カード comes before
  // かあど, and がい follows かい but precedes the longer かいが. A character followed by a cut-off UTF-8
  // sequence still has its place after the kana, and an empty reading goes last.
  const std::vector<std::string> readings{"abc",  "ABD",    "あい",   "カード", "かあど", "かい",
                                          "がい", "かいが", "きって", "きつて", "ハハ",   "ばば",
                                          "パパ", "ばら",   "ん",     "漢\xe3", ""};
  std::vector<std::string> sorted(readings.rbegin(), readings.rend());
  std::ranges::sort(sorted, {}, [](const std::string& reading) { return KanaOrder(reading); });
  EXPECT_EQ(sorted, readings);
  EXPECT_EQ(KanaOrder("たぬき"), KanaOrder("タヌキ"));
}

struct SongList : GameTest {
  // Returns the list by value, since the handler it comes from ends with this call.
  MelodyList BuildList() {
    driver.Await(InitialMelodyCache::DownloadInitialMelody(OfflineStatus::Permission));
    MelodyAttributeHandler handler;
    driver.Await(handler.SetupMelodySelectAttributeAsync());
    return handler.AllMelodyAttributes();
  }

  static int Count(const MelodyList& melodies, const std::string& id) {
    return static_cast<int>(std::ranges::count(melodies, id, &KelmoMelodyAttribute::MelodyId));
  }
};

TEST_F(SongList, FiltersKeepAndOrderSongsAndTheRandomPickStaysWhileThereIsOne) {
  // late and early carry the extreme int priorities, so an order found by subtracting them would
  // overflow. They stand in the wrong order here, and early has to come out first.
  const MelodyList all{Song("game", Game, "あ", {1, 2, 9, 9, 10}),
                       Song("unread", JapanesePop),
                       Song("ramune", JapanesePop, "ラ", {1, 2, 5, 6}),
                       Song("pop", JapanesePop, "ぽ", {1, 2, 5, 6}),
                       Song("reward", Stamp, "あ"),
                       Song("plain", Download, "あ"),
                       Recommendation("late", INT_MAX),
                       Recommendation("early", INT_MIN),
                       Song("event", Event),
                       std::make_shared<RandomMelodyAttribute>()};
  all[0]->IsNew = all[3]->IsFavorite = true;
  InstallSong("ramune");
  Play("game", MelodyDifficulty::Hard, true);
  Play("pop", MelodyDifficulty::Hard, false);

  using Course = DifficultyFilterKind;
  using enum ClearFilterKind;
  constexpr auto ByGenre = DifficultySortKind::Genre;
  const std::string head = "event randomselect early late plain reward ";
  // With no course chosen the clear filter has no effect, so the first two cases agree. At Hard,
  // game is cleared and pop is played without a clear: Unplayed drops both, NotCleared drops game
  // alone. Max keeps just the song with a fifth star. No favourite is also installed, so the last
  // case is empty and loses the random pick too.
  const std::pair<FilterAttribute, std::string> cases[] = {
      {{}, head + "pop ramune unread game"},
      {{false, Course::None, ByGenre, Unplayed, false, false}, head + "pop ramune unread game"},
      {{false, Course::Hard, DifficultySortKind::Star, None, false, false}, head + "game pop ramune unread"},
      {{false, Course::Hard, ByGenre, Unplayed, false, false}, head + "ramune unread"},
      {{false, Course::Hard, ByGenre, NotCleared, false, false}, head + "pop ramune unread"},
      {{false, Course::Max, ByGenre, NotFullCombo, false, false}, "randomselect game"},
      {{true, Course::None, ByGenre, None, false, false}, "randomselect early late game"},
      {{false, Course::None, ByGenre, None, true, false}, "randomselect pop"},
      {{false, Course::None, ByGenre, None, false, true}, "randomselect ramune"},
      {{false, Course::None, ByGenre, None, true, true}, ""},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(Ids(MelodyFilter::Filter(all, filter)), expected);

  // Held as an event song, pop still passes the favourite filter but leaves nothing for the random
  // pick to choose from, so randomselect goes.
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "pop", "", false);
  EXPECT_EQ(Ids(MelodyFilter::Filter(all, {false, Course::None, ByGenre, None, true, false})), "pop");
}

TEST_F(SongList, EachSortHasItsOwnKey) {
  // All four have the same stars, so sorting by Star leaves them as given. gift has the last
  // reading, which tells the two alphabets apart: Alphabet puts the Stamp song first, AlphabetOnly
  // puts it last.
  const MelodyList all{Song("u", Anime, "う"), Song("a", Anime, "あ"), Song("i", Anime, "い"),
                       Song("gift", Stamp, "え")};
  all[1]->Generation = 2020'01'01;
  Play("i", MelodyDifficulty::Easy, true);
  Play("i", MelodyDifficulty::Hard, true);
  // More than a second passes, so the play of u is later even in times kept to the second. By
  // count i leads with 2 plays to 1, by recency u does.
  driver.Seconds(1.1);
  Play("u", MelodyDifficulty::Easy, true);

  using enum SortKind;
  const std::map<SortKind, std::string> cases{{Star, "u a i gift"},           {Alphabet, "gift a i u"},
                                              {AlphabetOnly, "a i u gift"},   {PlayCount, "gift i u a"},
                                              {PlayedRecently, "gift u i a"}, {Generation, "gift i u a"}};
  for (const auto& [kind, expected] : cases) {
    MelodyList sorted = all;
    MelodySorter::Sort(sorted, kind);
    EXPECT_EQ(Ids(sorted), expected) << static_cast<int>(kind);
  }
}

TEST_F(SongList, SlotsAreGroupedByCategory) {
  std::vector<std::tuple<std::string, int, int>> slots;
  // c moves up beside a because both are Game. Index runs on through 0, 1, 2, while
  // InCategoryIndex starts again at 0 with b.
  for (const auto& slot : PanelsScrollerBase::BuildPanels({Song("a", Game), Song("b", Stamp), Song("c", Game)})) {
    slots.emplace_back(slot.Attribute->MelodyId, slot.Index, slot.InCategoryIndex);
  }
  EXPECT_THAT(slots, ElementsAre(std::tuple("a", 0, 0), std::tuple("c", 1, 1), std::tuple("b", 2, 0)));
}

TEST_F(SongList, DetailsLoadOutwardsFromTheMovingCentreAndOutliveAFailure) {
  constexpr auto load = [](MelodyRecord melody, MelodyList* loaded) -> Task<> {
    loaded->push_back(melody);
    co_await NextFrame();
    if (melody->MelodyId == "0") throw std::runtime_error("unreadable");
  };
  MelodyList songs, loaded;
  for (int i = 0; i < 8; ++i) songs.push_back(Song(std::to_string(i), Game));
  // From centre 7 the loader takes 7, then 0 across the end of the ring, then 6. With three loaded
  // the centre becomes 3: it takes 3, passes over 4 as completed, and goes on with 2, 5 and 1. The
  // exception from 0 stops none of this.
  MelodyItemPanelAsyncProcessor loader({.centerIndex = [&] { return loaded.size() < 3 ? 7 : 3; },
                                        .isProcessCompleted = [](const auto& song) { return song.MelodyId == "4"; },
                                        .process = [&](MelodyRecord song) { return load(song, &loaded); }});
  loader.Run(songs);
  driver.Frames(20);
  EXPECT_EQ(Ids(loaded), "7 0 6 3 2 5 1");
}

TEST_F(SongList, TheCatalogueMergeReplacesPacksAndWithdrawsOnlyWhatIsNotOwned) {
  const auto catalogue = [](std::vector<std::string> songs, std::vector<std::string> withdrawn) {
    MelodyListDownloadEntry entry{.music_pack = std::vector<SubscriptionMelodyMusicPack>()};
    for (const std::string& id : songs) {
      entry.music_pack->emplace_back().id = id;
      entry.music_pack->back().product_id = "pack." + id;
    }
    // A withdrawal names the product, as in pack.kingyo, while archives are looked up by song id,
    // so the merge has to map one to the other.
    for (const std::string& id : withdrawn) entry.disabled_product_ids.push_back({"pack." + id});
    return entry;
  };
  for (const char* id : {"kingyo", "neon"}) InstallSong(id);
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "neon", "", true);

  SubscriptionMelodiesCached::UpdateCache(catalogue({"raijin", "kingyo", "neon", "minuet"}, {}));
  // kingyo loses its file. neon is also held as an event song, so it keeps the file and just stops
  // counting as a subscription.
  SubscriptionMelodiesCached::UpdateCache(catalogue({"raijin"}, {"kingyo", "neon", "unknown"}));
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK("kingyo"));
  EXPECT_TRUE(MelodyCPKChecker::IsExistCPK("neon"));
  EXPECT_FALSE(UserInformation::PackMelodyProperty().GetEventMelody("neon")->_isSubscription);

  SaveCacheData::Instance().Load();
  const auto hasId = [](const char* id) { return testing::Field(&SubscriptionMelodyMusicPack::id, id); };
  // minuet stays although the second catalogue does not name it, and raijin, named in both, is
  // there once.
  EXPECT_THAT(SaveCacheData::Instance().SubscriptionMelodies().music_pack,
              testing::Optional(ElementsAre(hasId("minuet"), hasId("raijin"))));
  EXPECT_EQ(SaveCacheData::Instance().SubscriptionMelodies().disabled_product_ids.size(), 3);

  InstallSong("minuet");
  // Unlike UpdateCache, this call takes the catalogue as complete: minuet is missing from it, so
  // its entry and its file go without a withdrawal.
  SubscriptionMelodiesCached::UpdateAllCache(catalogue({"raijin"}, {}));
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK("minuet"));
  EXPECT_THAT(SaveCacheData::Instance().SubscriptionMelodies().music_pack,
              testing::Optional(ElementsAre(hasId("raijin"))));
}

TEST_F(SongList, ABuildListsEachSongOnceAndDropsOutdatedArchivesAndEndedLoans) {
  for (const char* id : {"kingyo", "minuet", "omikuji", "kaguya"}) InstallSong(id);
  const auto outdated = MelodyCPKChecker::GetFilePath("minuet");
  std::filesystem::resize_file(outdated, std::filesystem::file_size(outdated) + 1);
  // The size is read after the resize, so file and record agree, and comparing these two alone
  // would not show the archive as outdated.
  SaveCacheData::SaveCPK().Add("minuet", static_cast<int>(std::filesystem::file_size(outdated)), false);
  // The string is a 14-digit time with an optional title behind it. Both loans ended in 2001, but
  // just this one has a title to report.
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Prize, "omikuji", "20010101000000おみくじ",
                                                      false);
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "kaguya", "20010101000000", false);

  driver.Await(InitialMelodyCache::DownloadInitialMelody(OfflineStatus::Permission));
  MelodyAttributeHandler handler;
  driver.Await(handler.SetupMelodySelectAttributeAsync());
  const MelodyList& list = handler.AllMelodyAttributes();

  // neon is expected twice; the selection tests meet it under Download as well as Game. kingyo
  // alone still has an archive afterwards.
  for (const auto& [id, entries] :
       std::map<std::string, int>{{"kingyo", 1}, {"minuet", 1}, {"neon", 2}, {"omikuji", 0}, {"kaguya", 0}}) {
    EXPECT_EQ(Count(list, id), entries) << id;
    EXPECT_EQ(MelodyCPKChecker::IsExistCPK(id), id == "kingyo") << id;
  }
  EXPECT_EQ(Count(handler.GetSubscriptionMelodyAttributes(), "kingyo"), 1);
  EXPECT_TRUE(HasAudition(*FindMelody(list, "minuet")));
  EXPECT_TRUE(IsRandomPick(*list.back()));
  EXPECT_THAT(handler.ExpiredMelodyTitles(), ElementsAre("おみくじ"));
}

TEST_F(SongList, UndescribedSongsAreHiddenAndTheOldestBeyondTheRightsLimitGoes) {
  InstallSong("kingyo");
  auto& downloads = UserInformation::DownloadMelodyProperty();
  // newer is recorded first, so a choice by date can be told from one by order of entry. The
  // server time is set before each record to give it its date.
  for (const auto& [id, date] : {std::pair("newer", "20200202000000"), std::pair("older", "20200101000000")}) {
    copy_file(MelodyCPKChecker::GetFilePath("kingyo"), MelodyCPKChecker::GetFilePath(id));
    SaveCacheData::SaveCPK().Add(id, SaveCacheData::SaveCPK().GetFileSize("kingyo"), false);
    AbsoluteTimer::UpdateConnectServerTime(date);
    downloads.SetDownloadRecord(id, true);
  }
  // The clock goes back to the terminal's time for the 199 further records, which make 201 with
  // the two above, enough for the oldest to be dropped.
  AbsoluteTimer::UpdateConnectTerminalTime();
  for (int i = 0; i < 199; ++i) downloads.SetDownloadRecord(fmt::format("song{}", i), true);

  EXPECT_EQ(Count(BuildList(), "newer"), 0);
  EXPECT_TRUE(MelodyCPKChecker::IsExistCPK("newer"));
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK("older"));
}

TEST_F(SongList, AFavouriteSurvivesARefusedUploadAndIsSentAgain) {
  BuildList();
  UserInformation::FavoriteMelodyProperty().AddFavorite("kingyo");
  // The refusal meets the next build: the favourite stays set, and IsUpdate stays true to mark it
  // as unsent. The build after that gets through and clears the mark.
  driver.Server().Inject({.target = "favorite_change", .code = 300});
  EXPECT_TRUE(FindMelody(BuildList(), "kingyo")->IsFavorite);
  EXPECT_TRUE(UserInformation::FavoriteMelodyProperty().IsUpdate());

  EXPECT_TRUE(FindMelody(BuildList(), "kingyo")->IsFavorite);
  EXPECT_FALSE(UserInformation::FavoriteMelodyProperty().IsUpdate());
  EXPECT_THAT(SaveCacheData::MelodyExpansionData().favorite_list, ElementsAre("kingyo"));
}

}  // namespace
}  // namespace KELMO_APP::Scene::MelodySelectV6
