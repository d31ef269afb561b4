/*
 * Tests the score records, the ranking state and the import of the older app's data. Plays go in
 * through SetHiScore, and server records through TakeOverScoreRestoration; the results are read
 * back through getters or as JSON. Play and Best both work on the Hard course, which is number 2,
 * so that most cases differ only in scores, times and flags.
 */
#include "data/legacy/legacy_import.h"
#include "platform/device.h"
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

using enum MelodyDifficulty;
using Scene::MelodyPlayResult::ResultScoreParameter;

class ScoresTest : public DataTest {
 protected:
  static HiScoreProperty& Scores() { return UserInformation::HiScoreProperty(); }
  static int Best(const std::string& id, ScoreItem item = ScoreItem::Score) {
    return Scores().GetHiScore(id, Hard)[item];
  }
  static auto Play(int score, bool isClear = false, int options = 0, const std::string& id = "a") {
    return Scores().SetHiScore(
        {.Name = id, .Course = 2, .Options = options, .Score = score, .Perfect = score / 10, .IsClear = isClear});
  }
  static GetHighScoreRecord FromServer(const std::string& id, int score, int course = 2) {
    return {
        .music_id = id, .course = course, .score = score, .playcount = 40, .lastplayed_timestamp = 86400, .crown = 2};
  }
};

TEST_F(ScoresTest, KeepsTheBestPlayWhileCountAndCrownGather) {
  EXPECT_FALSE(Play(0).isHiScore);
  EXPECT_TRUE(Scores().IsPlayed("a", Hard));
  EXPECT_TRUE(Play(500).isHiScore);
  EXPECT_FALSE(Play(500).isHiScore);
  EXPECT_FALSE(Play(300, true).isHiScore);
  EXPECT_EQ(Best("a", ScoreItem::GoodTiming), 50);

  SetTime("20240329150000");
  const auto last = Play(900);
  EXPECT_TRUE(last.isHiScore);
  EXPECT_EQ(last.played.GetPlayCount(), 1);
  EXPECT_FALSE(last.played.IsClear());
  // The record has the items of the 900 play but gathers the rest: the 5 counts all plays, and the
  // clear comes from the play with 300. The date packs year, month and day as 2024 << 16 | 3 << 8
  // | 29 = 132645661, and the time has its hour at 15 << 16 = 983040.
  EXPECT_EQ(Json::Write(Scores()),
            R"({"_hiScores":[{"_melodyId":"a","_difficulty":2,"_scored":{"_playScores":[900,90,0,0,0,0,5,0,0],)"
            R"("_difficulty":2,"_latestPlayDate":132645661,"_latestPlayTime":983040,"_todayDate":0,)"
            R"("_isClear":true,"_isFullCombo":false}}]})");
  EXPECT_FALSE(Scores().IsClear("a", Easy));
  EXPECT_EQ(Scores().GetLastPlayDateTime("b"), DateTime());
}

TEST_F(ScoresTest, RestoresServerRecordsThatAreAtLeastAsGood) {
  for (const char* id : {"equal", "lower", "local"}) Play(100, false, 0, id);
  // An equal score from the server replaces the local record, which then moves behind the local
  // ones; 99 doesn't replace 100. Of the two records for "new" the better stays, and "odd" is
  // dropped because 5 is none of the courses.
  Scores().TakeOverScoreRestoration({FromServer("equal", 100), FromServer("lower", 99), FromServer("new", 5),
                                     FromServer("new", 6), FromServer("odd", 1, 5)},
                                    false);

  EXPECT_THAT(Scores().GetAllHasScoreMelodies(), ElementsAre(std::pair("lower", Hard), std::pair("local", Hard),
                                                             std::pair("equal", Hard), std::pair("new", Hard)));
  EXPECT_EQ(Scores().GetTotalPlayCount("equal"), 40);
  EXPECT_EQ(Scores().GetLastPlayDateTime("equal"), DateTime(1970, 1, 2, 9));
  EXPECT_TRUE(Scores().IsFullCombo("equal", Hard));
  EXPECT_EQ(Best("lower"), 100);
  EXPECT_EQ(Best("new"), 6);
  EXPECT_TRUE(UserInformation::RankingProperty().IsRegisterHighScore());

  // With true the local records are dropped first, so 99 now gets in and "local" is gone.
  Scores().TakeOverScoreRestoration({FromServer("lower", 99)}, true);
  EXPECT_EQ(Best("lower"), 99);
  EXPECT_FALSE(Scores().IsPlayed("local"));
}

TEST_F(ScoresTest, MovesTheShuffleBitsOfItsOwnRecordsOnly) {
  // The three bits change places in one go. Done one after another, 0x80 could become 0x40 and
  // then 0x100. 0x213 has none of them and stays.
  const std::map<int, int> moves{{0x40, 0x100}, {0x80, 0x40}, {0x100, 0x80}, {0x213, 0x213}};
  for (const auto& [from, to] : moves) Play(1, false, from, std::to_string(from));
  // The nonzero TodayDate sets this record apart from those of Play, which have 0 there, and its
  // bit isn't moved.
  Scores().SetScoreRecord(
      {.MelodyId = "old", .Difficulty = Hard, .ScoreItems = {0, 0, 0, 0, 0, 0, 0, 0x40}, .TodayDate = 1});
  Scores().ScoreMerge();
  for (const auto& [from, to] : moves) EXPECT_EQ(Best(std::to_string(from), ScoreItem::Option), to);
  EXPECT_EQ(Best("old", ScoreItem::Option), 0x40);
}

TEST_F(ScoresTest, ABadDateNeitherCutsTheRegistrationShortNorBreaksASort) {
  // Month 13 makes no date. Both records are still returned, with 2000/1/1 01:01:01 at UTC+9 as
  // the time, and the song is named once although two of its courses are bad.
  for (const auto course : {Easy, Hard})
    Scores().SetScoreRecord({.MelodyId = "bad", .Difficulty = course, .LastDate = 2024 << 16 | 13 << 8 | 1});
  Play(700, true);

  const auto [parameters, problemIds] = Scores().GetRegisterHighScoreParameters();
  ASSERT_EQ(parameters.size(), 3);
  EXPECT_EQ(parameters[0].timestamp, 946'656'061);
  EXPECT_EQ(parameters[2].timestamp, AbsoluteTimer::GetCurrentUnixTime());
  EXPECT_THAT(problemIds, ElementsAre("bad"));
  EXPECT_EQ(Scores().GetLastPlayDateTime("bad"), DateTime());
}

TEST_F(ScoresTest, TheRankingQueueHidesItsPlaysWhileItsFlagIsDown) {
  auto& ranking = UserInformation::RankingProperty();
  ranking.SetUpdateRankingScore("a", Hard, Play(1).played, 10);
  ranking.UpdatedScore();
  // 11 matches no queued play, so the one with 10 remains, though hidden until the next
  // SetUpdateRankingScore raises the flag.
  ranking.RemoveUpdateRankingScore("a", Hard, 11);
  EXPECT_THAT(ranking.GetAllUpdateRankingScore(), IsEmpty());

  ranking.SetUpdateRankingScore("a", Hard, Play(2).played, 20);
  ranking.RemoveUpdateRankingScore("a", Hard, 20);
  EXPECT_EQ(ranking.GetAllUpdateRankingScore().at(0)._scored[ScoreItem::Score], 1);
  ranking.RemoveUpdateRankingScore("a", Hard, 10);
  EXPECT_FALSE(ranking.IsScoreUpdate());
}

TEST_F(ScoresTest, RankingAnswersGoStale) {
  auto& ranking = UserInformation::RankingProperty();
  const RankingProperty::RankingRecordKey january{"a", Hard, "202401"}, december{"a", Hard, "202312"},
      easy{"a", Easy, "202401"};
  const auto now = AbsoluteTimer::GetCurrentUnixTime();
  ranking.SetRankingScore(january, {}, now);
  for (const auto& key : {january, december, easy}) ranking.SetMonthlyHighScore(key, std::nullopt, now);

  EXPECT_EQ(std::pair(ranking.GetUpdateTime(january), ranking.GetUpdateTime(december)), std::pair(now, -1L));
  Pass(15);
  EXPECT_FALSE(ranking.IsUpdateRanking(january));
  EXPECT_TRUE(ranking.IsUpdateRanking(december));
  Pass(1);
  EXPECT_TRUE(ranking.IsUpdateRanking(january));

  // The stored answers are empty, so only the update time tells a removed one, -1, from one that
  // is held. Both months of the Hard course go and Easy stays.
  ranking.RemoveMonthlyHighScore("a", Hard);
  EXPECT_FALSE(ranking.GetMonthlyHighScore(january) || ranking.GetMonthlyHighScore(december));
  EXPECT_EQ(std::pair(ranking.GetMonthlyHighScoreUpdateTime(january), ranking.GetMonthlyHighScoreUpdateTime(easy)),
            std::pair(-1L, now));
  // 16 s have passed already, so this makes exactly 86400. An answer of that age still holds, and
  // one second more makes it stale, just as 15 s is the last fresh age of a ranking.
  Pass(86400 - 16);
  EXPECT_FALSE(ranking.IsUpdateMonthlyHighScore(easy));
  Pass(1);
  EXPECT_TRUE(ranking.IsUpdateMonthlyHighScore(easy));
}

/// A line of the older app's records. Each field holds `factor` times its own position.
std::string LegacyLine(std::string id, int factor = 1) {
  for (int field = 1; field <= 70; ++field) id += fmt::format(",{}", field * factor);
  return id + "\n";
}

TEST_F(ScoresTest, ImportsTheOlderAppOnce) {
  EXPECT_FALSE(LegacyImport::Run());
  auto& store = platform::LegacyStore::Current();
  store.option = {.userKey = "old-key", .nameList = "0001-19986xx8", .kelmoSize = 0, .seVolume = 3, .musicVolume = 40};
  // Only "a" and "c" are imported, with five courses each, hence the 10 below. The other lines are
  // too short, have a comma in the name that shifts their fields, or show no plays. The second "a"
  // has doubled values and loses to the first.
  store.recordData = "short,1\n" + LegacyLine("a") + LegacyLine("a", 2) + LegacyLine("b,x") +
                     LegacyLine("unplayed", 0) + LegacyLine("c");
  ASSERT_TRUE(LegacyImport::Run());
  EXPECT_FALSE(LegacyImport::Run());

  EXPECT_EQ(SaveData::SalvageUserKey(SaveData::SaveFilePath()), "old-key");
  EXPECT_EQ(UserInformation::Property()._userName, "あい！");
  EXPECT_TRUE(UserInformation::Property()._isScoreMergerd);
  const auto& settings = UserInformation::MelodyPlaySettingProperty();
  EXPECT_EQ(std::tuple(settings._kelmoSize, settings._isTransparent, settings._seVolume, settings._bgmVolume),
            std::tuple(2, false, 3, 10));

  EXPECT_EQ(Scores().GetAllHasScoreMelodies().size(), 10);
  // Each field holds its own position, so the terms are the positions of the five play counts.
  EXPECT_EQ(Scores().GetTotalPlayCount("c"), 4 + 13 + 22 + 31 + 60);
  EXPECT_EQ(Json::Write(Scores().GetHiScore("a", Mania)),
            R"({"_playScores":[28,52,53,54,29,55,31,56,30],"_difficulty":3,"_latestPlayDate":33,"_latestPlayTime":34,)"
            R"("_todayDate":36,"_isClear":true,"_isFullCombo":true})");
}

}  // namespace
}  // namespace KELMO_APP
