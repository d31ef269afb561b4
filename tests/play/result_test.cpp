/*
 * Plays through the result scene from a given score: the tally, the stamp card, any advert offer
 * and the question before leaving. The Result fixture seeds the song, its title and the advert
 * settings, and each scene test then passes a score to Show or Proceed and taps its way on. What
 * the run did is read back from the shared user data, the requests made to the server and the
 * audio history. Where persistence matters, Relaunch comes before the reads, so that they see what
 * was saved.
 */
#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/result/result_window_base.h"
#include "data/save/save_cache_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/adverts/admob_reader.h"
#include "platform/device.h"
#include "platform/services/remote_config_service.h"
#include "play/rules/melody_play_utility.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using namespace Scene::MelodyPlayResult;
using platform::AdvertOutcome;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* Song = "tourou";
constexpr const char* LeaveQuestion = "選曲画面に移動します";

// The baseline run. Its gauge of 9999 stays just under the 10000 that lights the last cell, and
// its four misses rule out a full combo.
ResultScoreParameter Cleared() {
  return {.Name = Song,
          .Course = 2,
          .Score = 654320,
          .Limit = 9999,
          .Perfect = 187,
          .Good = 23,
          .Miss = 4,
          .MaxCombo = 121,
          .HitPercent = 98,
          .IsClear = true};
}

ResultScoreParameter FullCombo() {
  ResultScoreParameter result = Cleared();
  result.Miss = 0;
  result.Limit = 10000;
  result.IsFullCombo = true;
  return result;
}

// Members not named here keep their defaults, so the run counts as neither a clear nor a full
// combo.
ResultScoreParameter Failed() { return {.Name = Song, .Course = 2, .Limit = 3000, .Miss = 214}; }

struct Result : GameTest {
  Result() {
    StubScene(SceneCategory::MelodySelectV6);
    InstallSong(Song);
    MelodyExpansionDataEntry songs;
    songs.music_info.push_back({.id = Song, .title = "灯籠ながし"});
    SaveCacheData::Instance().SaveIfNeeded(songs);
    // Keeps the review question out of the way out; the tests that need it set this back to true
    // before showing the result.
    UserInformation::Property()._canStoreReviewRequest = false;
    // Assigning the whole map drops earlier overrides, so a test that assigns it again must repeat
    // the entries it still needs.
    Config() = {{"ad_clear_postroll_freq", 0}, {"ad_reward_chance_enabled", 0}};
    Counters().CheckDateUpdate();
    AdmobReader::Instance();
  }

  static platform::RemoteConfigService::Values& Config() { return App::Get<platform::RemoteConfigService>().overrides; }
  static StampCardRecordProperty& Counters() { return SaveStampRecord::Property(); }
  static int StampsOnFirstPage() { return UserInformation::StampCardProperty().Cards.at(0).Count; }
  static auto PendingScores() { return UserInformation::RankingProperty().GetAllUpdateRankingScore(); }

  void Show(const ResultScoreParameter& result) { Open(SceneCategory::MelodyPlayResult, {result}); }
  /// Skips the tally, and presses on.
  void Proceed(const ResultScoreParameter& result) {
    Show(result);
    driver.Tap("タップでスキップ");
    driver.Tap("つぎへ");
  }
  // The pop-ups before the question must already be closed, since this waits for the question and
  // answers nothing else.
  void Leave() {
    driver.WaitText(LeaveQuestion);
    driver.Tap("はい");
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
  void WatchAdvert(AdvertOutcome outcome) {
    // The outcome has to be set before the tap, which is what starts the advert.
    App::Get<platform::AdvertService>().nextOutcome = outcome;
    driver.Tap("動画を見る");
  }
};

TEST(ResultGauge, CoursesShareClearLinesAndOnlyAFullGaugeFillsTheLastCell) {
  const std::array meters{0, 1, 1, 2, 2};
  for (int course = 0; course < 5; ++course) EXPECT_EQ(ResultGauge::GetMeter(course), meters.at(course));
  // A cell stands for 200 points and a part of one is cut off: 7000 / 200 gives 35, and 9999.9 /
  // 200 is just under 50 and gives 49.
  for (const auto& [gauge, cells] : {std::pair{0.f, 0}, {7000.f, 35}, {9999.9f, 49}, {10000.f, 50}}) {
    EXPECT_EQ(ResultGauge::CellsFor(gauge), cells) << gauge;
  }
}

TEST_F(Result, AFullComboIsCountedUpStoredRegisteredAndStamped) {
  Show(FullCombo());
  EXPECT_THAT(driver.Requests(), Contains("register_score"));
  // A score waits here when it could not be delivered, as the offline test shows; this one was
  // registered, so nothing is left over.
  EXPECT_THAT(PendingScores(), IsEmpty());
  // The number builds up from its low end, so 320 shows before the whole 654320. Catching that
  // moment proves that the tally is still running, and the counting sound with it.
  driver.WaitUntil([&] { return driver.HasText("320"); }, "the low digits");
  EXPECT_FALSE(driver.HasText("654320"));
  EXPECT_TRUE(Audio::Instance().IsSounding("result_se", "soulcnt"));

  driver.WaitText("フルコンボ！");
  EXPECT_FALSE(driver.CanTap("つぎへ"));
  EXPECT_FALSE(Audio::Instance().IsSounding("result_se", "soulcnt"));
  EXPECT_THAT(driver.Texts(), IsSupersetOf({"灯籠ながし", "654320", "187", "23", "121", "98%", "自己ベスト更新！"}));
  // The header shows the course by its icon alone.
  for (const char* course : Scene::MelodyPlay::MelodyPlayUtility::DifficultyName) EXPECT_FALSE(driver.HasText(course));
  auto calls = Audio::Instance().TakeHistory();
  // With the other cues removed, the check below fixes the exact order of the three calls, the new
  // best coming first.
  std::erase_if(calls, [](const std::string& cue) { return !cue.starts_with("result_se/vepz"); });
  EXPECT_THAT(calls, testing::ElementsAre("result_se/vepz_jikobest_pst", "result_se/vepz_don042pst",
                                          "result_se/vepz_don040pst"));

  driver.Tap("つぎへ");
  driver.Tap("とじる");
  // A full combo earns two stamps, yet both go to the server in a single play_stamp request.
  EXPECT_EQ(std::ranges::count(Audio::Instance().TakeHistory(), "stamp/stamp"), 2);
  driver.Tap("つぎへ");
  driver.Tap("いいえ");
  driver.Tap("つぎへ");
  Leave();
  EXPECT_EQ(std::ranges::count(driver.Requests(), "play_stamp"), 1);

  Relaunch();
  // Course 2 in the parameter is read back as Hard.
  EXPECT_TRUE(UserInformation::HiScoreProperty().IsFullCombo(Song, MelodyDifficulty::Hard));
  EXPECT_EQ(UserInformation::Property()._userPropertyStamp, 2);
  EXPECT_EQ(StampsOnFirstPage(), 2);
}

TEST_F(Result, SkippingShowsEverythingAtOnceAndATieIsNoNewBest) {
  // The stored best equals the score shown, 654320 against 654320, so a new best has to be
  // strictly higher.
  UserInformation::HiScoreProperty().SetHiScore(Cleared());
  Show(Cleared());
  driver.Tap("タップでスキップ");
  driver.Frames(2);
  EXPECT_THAT(driver.Texts(), IsSupersetOf({"654320", "187", "23", "4", "121", "98%"}));
  EXPECT_FALSE(Audio::Instance().IsSounding("result_se", "soulcnt"));
  driver.WaitControl("つぎへ");
  EXPECT_TRUE(driver.HasText("クリア！"));
  EXPECT_FALSE(driver.HasText("自己ベスト") || driver.HasText("フルコンボ"));
}

TEST_F(Result, OfflineTheScoreStaysPendingAndThePlayerCanStillLeave) {
  // The review is due, but offline the player leaves without being asked, and the flag must
  // survive for a later clear.
  UserInformation::Property()._canStoreReviewRequest = true;
  driver.SetNetwork(false);
  Proceed(Cleared());
  driver.WaitText("スタンプ情報の確認ができませんでした。");
  driver.Tap("とじる");
  driver.Tap("つぎへ");
  Leave();

  driver.SetNetwork(true);
  Relaunch();
  ASSERT_EQ(PendingScores().size(), 1u);
  EXPECT_EQ(PendingScores().front()._melodyId, Song);
  EXPECT_TRUE(UserInformation::Property()._canStoreReviewRequest);
}

TEST_F(Result, AfterTheServiceEndTheBestIsKeptWithNoTitleShownAndNothingIsRegistered) {
  // Without the cached song data there is no title to look up, so the scene has to manage with the
  // id alone.
  SaveCacheData::Instance().MelodyCacheClear();
  UserInformation::Property()._isEnd = true;
  AbsoluteTimer::UpdateConnectServerTime("99990101000000");
  InstallSong("ponpoko");
  ResultScoreParameter result = Cleared();
  result.Name = "ponpoko";
  Show(result);
  driver.WaitControl("つぎへ");
  EXPECT_FALSE(driver.HasText("ぽんぽこ"));
  EXPECT_THAT(driver.Requests(), Not(Contains("register_score")));
  EXPECT_THAT(PendingScores(), IsEmpty());
  EXPECT_EQ(UserInformation::HiScoreProperty().GetHiScore("ponpoko", MelodyDifficulty::Hard)[ScoreItem::Score], 654320);
}

TEST_F(Result, ACostumeWithAVoiceMakesTheCalls) {
  // The costume's voice archive must be in place before the scene opens and makes its calls.
  InstallPrize(101);
  UserInformation::MelodyPlaySettingProperty()._costumeId = "101";
  Show(FullCombo());
  driver.WaitControl("つぎへ");
  EXPECT_THAT(Audio::Instance().TakeHistory(), IsSupersetOf({"voice/Best", "voice/Clear", "voice/Full"}));
}

// Two full combos bring 2 + 2 = 4 stamps and leave one slot of the five. The offer for it appears
// although the fixture turns ad_reward_chance_enabled off, and the watched advert supplies the
// fifth stamp.
TEST_F(Result, TheLastSlotIsOfferedForAnAdvertAndAFullPageIsCelebrated) {
  Proceed(FullCombo());
  driver.Tap("とじる");
  Proceed(FullCombo());
  driver.Tap("とじる");
  driver.WaitText("スタンプチャンス");
  WatchAdvert(AdvertOutcome::Finished);
  driver.WaitText("カードクリア！");
  driver.Tap("とじる");
  Leave();
  EXPECT_EQ(StampsOnFirstPage(), 5);
  EXPECT_TRUE(UserInformation::StampCardProperty().CanDownload());
}

TEST_F(Result, AWatchedCheerIsNotBookedAsDeclinedAtTheNextLaunch) {
  // With no override for the requirement, the first failure passes without an offer and the second
  // brings one.
  Proceed(Failed());
  driver.Tap("つぎへ");
  Leave();

  Proceed(Failed());
  driver.WaitText("おうえんスタンプ");
  WatchAdvert(AdvertOutcome::Finished);
  driver.Tap("とじる");
  Leave();

  Relaunch();
  // This call books an offer left open as declined. After a finished advert it must find none, so
  // the declines stay at 0 and the one stamp is the advert's.
  AdStampUtility::AdReadError();
  EXPECT_EQ(std::tie(Counters()._noSelectNumberCheer, Counters()._adRewardCheerFreq), std::tuple(0, 1));
  EXPECT_EQ(StampsOnFirstPage(), 1);
}

TEST_F(Result, AnOfferRefusedOrAbandonedCountsOneDecline) {
  Config()["ad_reward_cheer_requirement"] = 1;
  Proceed(Failed());
  driver.Tap("いまはいい");
  Leave();
  EXPECT_EQ(Counters()._noSelectNumberCheer, 1);

  Proceed(Failed());
  WatchAdvert(AdvertOutcome::NeverOpens);
  driver.Tap("ＯＫ");
  driver.WaitText(LeaveQuestion);
  EXPECT_TRUE(Audio::Instance().IsSounding("jingle_result", "bgm"));
  // Whether the failed advert or this call books the decline, the total may rise by one only, from
  // 1 to 2.
  AdStampUtility::AdReadError();
  EXPECT_EQ(Counters()._noSelectNumberCheer, 2);
  EXPECT_THAT(driver.Requests(), Not(Contains("advert_stamp")));
}

TEST_F(Result, TheReviewIsAskedOnceAndEachInterstitialIsWaitedFor) {
  UserInformation::Property()._canStoreReviewRequest = true;
  // Replacing the map also removes the fixture's ad_clear_postroll_freq of 0, and at 100 percent
  // both clears bring an interstitial.
  Config() = {{"ad_clear_postroll_percentage", 100}, {"ad_reward_chance_enabled", 0}};
  auto& adverts = App::Get<platform::AdvertService>();
  for (const bool isFirst : {true, false}) {
    Proceed(Cleared());
    driver.Tap("とじる");
    driver.Tap("つぎへ");
    driver.Tap("はい");
    if (isFirst) {
      driver.WaitText("ストアから評価をお願いします。");
      driver.Tap("はい");
    }
    driver.WaitUntil([&] { return adverts.OnScreen().Value().has_value(); }, "the interstitial");
    // Two seconds with the advert still up show that the scene waits for it to close and does not
    // leave on a timer.
    driver.Seconds(2);
    EXPECT_EQ(driver.Scene(), SceneCategory::MelodyPlayResult);
    adverts.Close(true);
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
  EXPECT_EQ(platform::Browser::Current().Opened().size(), 1u);
  EXPECT_EQ(Counters()._clearPostrollCounter, 2);
}

}  // namespace
}  // namespace KELMO_APP
