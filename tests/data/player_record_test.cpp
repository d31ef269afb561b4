/*
 * Checks the player's record: the last song, filters, prizes, timing, scores, favourites, owned
 * songs and stamp cards. Most tests change one part of the shared user information and look at the
 * returned flag, which tells whether anything changed. Others read damaged JSON into it, or
 * restart the app to see what reached the disk. Time matters to several, and they move it from the
 * fixture's start at noon on the first of January.
 */
#include "data/device/storage_handler.h"
#include "data/save/side_files.h"
#include "network/api/stamp_card/stamp_card_entries.h"
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

using PlayerRecordTest = DataTest;

TEST_F(PlayerRecordTest, RemembersTheSongAndItsTab) {
  auto& user = UserInformation::Property();
  EXPECT_TRUE(user.RecordPlayMelodyIfNeeded("a", GenreCategory::Anime));
  // Playing the same song again under Event changes nothing, but under Download it does, and that
  // is what marks the recommend tab as played.
  EXPECT_FALSE(user.RecordPlayMelodyIfNeeded("a", GenreCategory::Event));
  EXPECT_TRUE(user.RecordPlayMelodyIfNeeded("a", GenreCategory::Download));
  // A first song is set only when there is none yet, so "b" does not replace "a".
  user.SetInitialTargetMelodyId("b");
  EXPECT_EQ(user._melodyId, "a");
  EXPECT_TRUE(user.IsRecommendTabPlayed());
}

TEST_F(PlayerRecordTest, KeepsTheFilterOnlyWhileAskedTo) {
  auto& user = UserInformation::Property();
  FilterAttribute favourites;
  favourites._isFavoriteFilter = true;
  // While saving is off the filter is refused and the stored one stays at its default.
  EXPECT_FALSE(user.SetSaveFilter(favourites));
  EXPECT_TRUE(user._saveFilterAttribute.IsDefault());

  user._isSaveFilter = true;
  EXPECT_TRUE(user.SetSaveFilter(favourites));
  // Copies the stored filter into the one in use. Clearing the stored one afterwards must not
  // touch that copy.
  user.SetFilterAttribute();
  user._isSaveFilter = false;
  user.ResetSaveFilter();
  EXPECT_EQ(user._filterAttribute, favourites);
  EXPECT_TRUE(user._saveFilterAttribute.IsDefault());
}

TEST_F(PlayerRecordTest, PacksPrizesAndIgnoresTheirOrder) {
  auto& user = UserInformation::Property();
  // A sort number is kept in 16 bits, so 65536 + 5 comes back as 5.
  const PrizeList coat{.pid = 101, .sort_no = 65536 + 5}, drum{.pid = 201, .sort_no = 2};
  using Prizes = std::vector<PrizeList>;
  EXPECT_TRUE(user.SetPrizeItemBundles(Prizes{coat, drum}));
  // The same prizes in another order are no change, and the stored order stays, with coat first.
  EXPECT_FALSE(user.SetPrizeItemBundles(Prizes{drum, coat}));
  const PrizeList first = user.GetPrizeItems().at(0);
  EXPECT_EQ(std::pair(first.pid, first.sort_no), std::pair(101, 5));
  // Having no list differs from having an empty one: nothing is changed.
  EXPECT_FALSE(user.SetPrizeItemBundles(std::nullopt));
  EXPECT_EQ(user.GetPrizeItems().size(), 2);
  EXPECT_TRUE(user.SetPrizeItemBundles(Prizes{drum}));
}

TEST_F(PlayerRecordTest, TheTimingBelongsToTheOutputThatIsRunning) {
  auto& settings = UserInformation::MelodyPlaySettingProperty();
  settings._isMelodyPlaySonicSync = true;
  UserInformation::Instance().Initialize();
  // Clearing this after Initialize must not move the timing elsewhere: -3 still goes to
  // _sonicSyncTiming, while _timing stays 0. The play timing of -15 shows that a step is worth
  // five.
  settings._isSonicSync = false;
  settings.SetTiming(-3);
  EXPECT_EQ(std::pair(settings._timing, settings._sonicSyncTiming), std::pair(0, -3));
  EXPECT_EQ(settings.MelodyPlayTiming(), -15);
}

TEST_F(PlayerRecordTest, ValuesOutOfRangeAreMendedOnReading) {
  // Single values are brought into range, such as a size of 8 to 3 and a level of -1 to 0, while
  // list entries that make no sense are dropped. Reading must not fail as a whole, or one bad
  // number would cost the player the rest of the record.
  Json::Overwrite(R"({"_userProperty":{"_difficulty":9,"_saveFilterAttribute":{"_difficultyFilter":-4}},
      "_melodyPlaySettingProperty":{"_kelmoSize":8,"_level":-1},
      "_hiScoreProperty":{"_hiScores":[{"_melodyId":"a","_difficulty":5},{"_melodyId":"b","_scored":{"_playScores":[70]}}]},
      "_rankingProperty":{"_updateScoreRecords":[{"_difficulty":-1},{"_difficulty":4}]},
      "_packMelodyProperty":{"_packMelodyInformations":[null]}})",
                  UserInformation::Instance());
  EXPECT_EQ(UserInformation::Property()._difficulty, MelodyDifficulty::Max);
  EXPECT_TRUE(UserInformation::Property()._saveFilterAttribute.IsDefault());
  EXPECT_EQ(UserInformation::MelodyPlaySettingProperty()._kelmoSize, 3);
  EXPECT_EQ(UserInformation::MelodyPlaySettingProperty()._level, 0);
  EXPECT_FALSE(UserInformation::HiScoreProperty().IsPlayed("a"));
  // Song "b" names no difficulty, so its score belongs to Easy, and its short list of scores fills
  // the first item.
  EXPECT_EQ(UserInformation::HiScoreProperty().GetHiScore("b", MelodyDifficulty::Easy)[ScoreItem::Score], 70);
  EXPECT_THAT(UserInformation::PackMelodyProperty().MelodyAttributes(), IsEmpty());
  EXPECT_EQ(UserInformation::RankingProperty().GetAllUpdateRankingScore().size(), 1);

  // The first count is the largest int, so adding 1 in plain int arithmetic would overflow. The
  // total must still be above 1.
  const auto adverts =
      Json::Read<CollaboAdRecordProperty>(R"({"_buffAdCompleteCount":2147483647,"_justAdCompleteCount":1})");
  EXPECT_GT(adverts.GetTotalDailyAdCount(), 1);
  const auto stamps = Json::Read<StampCardRecordProperty>(R"({"_boostCounter":-5,"_stampMethod":7})");
  EXPECT_EQ(stamps._boostCounter, 0);
  EXPECT_EQ(stamps._stampMethod, StampMethod::Close);
}

TEST_F(PlayerRecordTest, TheServersFavouritesNeverOverwriteOnesNotYetSent) {
  auto& favourites = UserInformation::FavoriteMelodyProperty();
  favourites.AddFavorite("a");
  favourites.AddFavorite("b");
  // The two additions have not been sent yet, so the server's list is refused, or they would be
  // lost.
  EXPECT_FALSE(favourites.Reset({"c"}));

  favourites.FavoriteUpdated();
  // Adding a song that is there and removing one that is not must not count as unsent changes; if
  // they did, the last Reset would be refused.
  favourites.AddFavorite("a");
  favourites.RemoveFavorite("z");
  // The same songs in another order are no change, and the player's own order stays.
  EXPECT_FALSE(favourites.Reset({"b", "a"}));
  EXPECT_THAT(favourites.Favorites(), ElementsAre("a", "b"));
  EXPECT_TRUE(favourites.Reset({"c"}));
  EXPECT_THAT(favourites.Favorites(), ElementsAre("c"));
}

TEST_F(PlayerRecordTest, ADownloadKeepsItsFirstDate) {
  auto& downloads = UserInformation::DownloadMelodyProperty();
  EXPECT_TRUE(downloads.SetDownloadRecord("a", false));
  Pass(60);
  EXPECT_FALSE(downloads.SetDownloadRecord("a", false));
  EXPECT_EQ(downloads.GetRightInfoCount(), 0);
  // The flag is new, so the record changes, but the date remains that of the first call, a minute
  // earlier.
  EXPECT_TRUE(downloads.SetDownloadRecord("a", true));
  EXPECT_EQ(downloads.GetRightsInfoMelodies().at(0)._date, "2024/01/01 12:00:00");
}

TEST_F(PlayerRecordTest, ASongLeavesTheDeviceWithItsLastOwnership) {
  auto& owned = UserInformation::PackMelodyProperty();
  auto& rewards = UserInformation::StampMelodyProperty();
  for (const char* id : {"a", "catalogue", "reward", "had"}) WriteFile(fmt::format("dlc/{}.cpk", id), "song");
  // Song "a" gets several owners: two pack categories, an event and a stamp reward. The last
  // argument is true for songs whose file must stay when the ownership ends.
  owned.AddPackMelody(MelodyCategory::Prize, "a", "", false);
  owned.AddPackMelody(MelodyCategory::Collabo, "a", "", false);
  owned.AddPackMelody(MelodyCategory::Event, "a", "", false);
  owned.AddPackMelody(MelodyCategory::Event, "catalogue", "", true);
  rewards.AddStampMelody("a", "", false);
  rewards.AddStampMelody("reward", "", false);
  rewards.AddStampMelody("had", "", true);
  // Prize and Collabo share one entry for "a"; its event entry and "catalogue" make three.
  EXPECT_EQ(owned.MelodyAttributes().size(), 3);

  // Gives up the stamp's hold on "a" but returns false, because others still own the song and its
  // file stays.
  EXPECT_FALSE(rewards.DiscardIfNeeded("a"));
  owned.DiscardPack("a");
  EXPECT_TRUE(fs::exists(File("dlc/a.cpk")));
  // The last owner of "a" goes here, and its file with it.
  owned.DiscardEvent("a");
  owned.Discard("catalogue");
  EXPECT_TRUE(rewards.DiscardIfNeeded("reward"));
  EXPECT_FALSE(rewards.DiscardIfNeeded("had"));

  EXPECT_FALSE(fs::exists(File("dlc/a.cpk")) || fs::exists(File("dlc/reward.cpk")));
  EXPECT_TRUE(fs::exists(File("dlc/catalogue.cpk")) && fs::exists(File("dlc/had.cpk")));
  EXPECT_THAT(owned.MelodyAttributes(), IsEmpty());
  EXPECT_FALSE(rewards.HasStampMelody());
}

TEST(OwnedSong, KeepsItsTitleBehindAFullDateOnly) {
  // The title is stored behind the fourteen digits of the date in the same string, so attaching
  // one replaces "old".
  SaveMelodyAttributeBase song{"a", "20240329150000old"};
  song.AttachTitle("宵闇");
  EXPECT_EQ(song.ExpirationDate(), "20240329150000");
  EXPECT_EQ(song.Title(), "宵闇");

  // With ten digits there is no fixed place where a title could begin, so none is attached.
  song._expirationDate = "2024032915";
  song.AttachTitle("宵闇");
  EXPECT_FALSE(song.IsExpirationDate() || song.HasTitle());
}

TEST_F(PlayerRecordTest, CleanupTakesOnlyLoosePictures) {
  // The ending is compared with its case, so d.PNG stays. A folder stays too, even when its name
  // ends like a picture's.
  for (const char* name : {"a.png", "b.jpg", "c.jpeg", "d.PNG", "SaveData.bin", "e.png/f.png"}) WriteFile(name, "x");
  StorageHandler::Cleanup();
  EXPECT_THAT(Files(), ElementsAre("SaveData.bin", "d.PNG", "e.png"));
}

using StampTest = DataTest;

// The rest is more JSON fields without a comma in front. Building the card also records its state,
// which the tests read from SaveStampRecord.
StampCardProperty Card(const std::string& rest) {
  return StampCardProperty(Json::Read<GetStampCardEntry>(R"({"sid":"1","card_count":2,)" + rest + "}"));
}

TEST_F(StampTest, TheCardsStateIsSavedForOfflineUse) {
  // A page goes through three stages: not yet filled, filled with its reward waiting, and filled
  // with the reward taken (dl 1).
  const std::string empty = R"({"maxnum":5})", full = R"({"maxnum":5,"totalnum":5})",
                    taken = R"({"maxnum":5,"totalnum":5,"dl":1})";
  // The reward index stops at the first page whose reward is not taken, and the filling index at
  // the first page that is not full. In the third row both rewards of a card of two are taken, so
  // the completion reward is due. The last row has taken that as well, and its index of 1 lies
  // past its single page.
  const struct {
    std::string pages;
    int isCompletionTaken;
    StampMethod state;
    int rewardIndex;
    int fillingIndex;
  } cases[] = {
      {full + "," + empty, 0, StampMethod::Complete, 0, 1},
      {taken + "," + empty, 0, StampMethod::Normal, 1, 1},
      {taken + "," + taken + "," + empty, 0, StampMethod::Complete, 2, 2},
      {taken, 1, StampMethod::Close, 1, 1},
  };
  for (const auto& c : cases) {
    const auto card = Card(fmt::format(R"("card":[{}],"compdl":{})", c.pages, c.isCompletionTaken));
    EXPECT_EQ(card.GetStampCardIndex(), c.rewardIndex) << c.pages;
    EXPECT_EQ(card.GetAdStampCardIndex(), c.fillingIndex) << c.pages;
    EXPECT_EQ(card.CanGetStamp(), card.GetStampCard()->Count == 0) << c.pages;
    // A new launch forgets the state in memory, so what Load finds must have been written to the
    // file.
    Restart();
    SaveStampRecord::Instance().Load();
    EXPECT_EQ(SaveStampRecord::Property()._stampMethod, c.state) << c.pages;
  }
}

TEST_F(StampTest, ACardWithoutPagesWaitsOnlyForItsCompletionReward) {
  EXPECT_TRUE(Card(R"("compdl":0)").CanDownload());
  EXPECT_EQ(SaveStampRecord::Property()._stampMethod, StampMethod::Complete);
  EXPECT_FALSE(Card(R"("compdl":1)").CanDownload());
  EXPECT_EQ(SaveStampRecord::Property()._stampMethod, StampMethod::Close);
}

TEST_F(StampTest, AnEmptyCardOffersNothing) {
  SaveStampRecord::Property()._stampMethod = StampMethod::Complete;
  // An entry without data is no news about the card, so the state recorded earlier must not be
  // overwritten.
  const StampCardProperty card{GetStampCardEntry()};
  EXPECT_FALSE(card.CanGetStamp() || card.CanDownload() || card.GetStampCard());
  EXPECT_TRUE(card.IsUpdateStampCardInformation());
  EXPECT_EQ(SaveStampRecord::Property()._stampMethod, StampMethod::Complete);
}

TEST_F(StampTest, CountersResetAtMidnightAndTheBonusAfterADay) {
  auto& record = SaveStampRecord::Property();
  // Sets the dates from which both resets are counted, here noon on the first, and creates the
  // file.
  record.CheckDateUpdate();
  EXPECT_TRUE(SaveStampRecord::IsSaveFileExist());
  record._boostCounter = record._bonusCounter = record._noSelectNumberBoost = 2;

  // The boosts go back to 0 at midnight, but the bonus waits for a full 24 hours, until noon on
  // the second.
  const std::tuple<const char*, int, int> steps[] = {
      {"20240101235959", 2, 2}, {"20240102000000", 0, 2}, {"20240102115959", 0, 2}, {"20240102120000", 0, 0}};
  for (const auto& [time, boosts, bonuses] : steps) {
    SetTime(time);
    record.CheckDateUpdate();
    EXPECT_EQ(std::pair(record._boostCounter, record._bonusCounter), std::pair(boosts, bonuses)) << time;
  }
  EXPECT_EQ(record._noSelectNumberBoost, 2);
  // The next reset is the midnight after the last check.
  EXPECT_EQ(record._resetDate, "20240103000000");
}

}  // namespace
}  // namespace KELMO_APP
