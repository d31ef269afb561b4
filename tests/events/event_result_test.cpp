/*
 * Takes the event's result scene through clears, failures and advert offers, with a local server
 * answering its requests. A test sets the offer rules by Configure, enters the map, then opens a
 * result by a real play or straight through Finish, and answers the dialogs in the order they
 * appear. Points are read back from the player's status, and refused requests are injected before
 * the step that sends them.
 */
#include "content/song/kelmo_core_common_constant.h"
#include "data/save/side_files.h"
#include "events/adverts/ad_point_utility.h"
#include "events/result/event_result_stamp.h"
#include "tests/events/event_test.h"

namespace KELMO_APP {
namespace {

using Scene::EventResult::AdPoint::AdPointUtility;
using Scene::MelodyPlayResult::ResultScoreParameter;
using testing::Contains;
using testing::Not;

class EventResultScene : public EventTest {
 protected:
  EventResultScene() {
    // Keeps the lucky offer out of the way; the test that wants it sets 100.
    Configure("buff_percentage", -1);
    GivePoints(0);
  }

  /// Opens the result of a play, and skips its count.
  void Finish(int stageId, ResultScoreParameter result) {
    // Replaces any name the caller gave by the stage's own song. StageOf reads the cached event
    // data, so the map must have been opened before.
    result.Name = StageOf(stageId)->Id;
    Open(SceneCategory::EventResult, {result, StageOf(stageId)});
    driver.Tap("Skip");
  }
  void BackToMap() {
    driver.Tap("ステージ選択へ");
    driver.Tap("はい");
    driver.WaitScene(Map);
  }
};

// Goes the whole way by a real play, from the map through the song to the result and back, where
// the next stage is found selected.
TEST_F(EventResultScene, APlayedStagePaysItsPointsAndOpensTheNextOnes) {
  OpenMap();
  OpenStage("すすきの原");
  driver.Tap("Play");
  driver.WaitScene(SceneCategory::MelodyPlay);
  driver.Drum();
  driver.WaitText("ノルマクリア達成！");
  EXPECT_EQ(Points(), 100);
  EXPECT_THAT(driver.Requests(), Not(Contains("play_stamp")));
  Answer("ＯＫ");
  EXPECT_TRUE(driver.HasText("フルコンボ！") && driver.HasText("自己ベスト更新！"));
  for (const char* course : KelmoCoreCommonConstant::DifficultyName) {
    EXPECT_THAT(driver.Texts(), Not(Contains(course))) << "the header shows the course by its icon alone";
  }

  BackToMap();
  driver.WaitText("新ステージ開放");
  EXPECT_EQ(UserEventInformation::Property().GetEventSelectStage(eventId), 2);
}

TEST_F(EventResultScene, TheLastStageIsSentAgainUntilItArrivesAndGivesThePicture) {
  eventId = "yatai";
  Clear({1, 2, 3});
  InstallSong("tsukimi");
  OpenMap();
  // Refuses the first sending of the result. Answering いいえ to the dialog does not give the points
  // up but sends the result again, and this time it gets through.
  driver.Server().Inject({.target = "event_result", .code = 301});
  const ResultScoreParameter play{.Name = "tsukimi", .Score = 1234, .Miss = 3, .HitPercent = 97, .IsClear = true};
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::EventResult, {play, StageOf(4)});
  driver.WaitText("ポイントを取得できませんが、");
  driver.Tap("いいえ");

  driver.Tap("Skip");
  driver.Frames(2);
  // The 97 percent reached stand against the 80 that the stage asks for.
  EXPECT_THAT(driver.Texts(), testing::IsSupersetOf({"1234 点", "達成", "97 / 80 %"}));
  driver.Key("Escape");
  driver.WaitText("ノルマクリア達成！");
  // Escape at this point moves the result on, and must not bring up the question about leaving for
  // the map.
  EXPECT_FALSE(driver.HasText("ステージ選択画面に移動します。"));
  Answer("ＯＫ");
  BackToMap();
  driver.WaitText("全ステージクリアおめでとうございます！");
}

TEST_F(EventResultScene, RepeatedFailuresBringTheChanceOfferUntilItIsDeclinedTooOften) {
  // Two failures bring the offer, and one refusal ends the offers.
  Configure("miss_count", 2);
  Configure("disable_reject_count", 1);
  InstallSong("tsukimi");
  OpenMap();
  Finish(1, {});
  driver.WaitControl("ステージ選択へ");
  EXPECT_TRUE(driver.HasText("未達成"));

  Finish(1, {});
  driver.WaitText("チャンスボーナス");
  driver.Tap("はい");
  WatchAdvert();
  driver.WaitText("広告視聴ポイント獲得！");
  EXPECT_EQ(Points(), 50);
  // Reads the record back from the device, so the checks below show that the count was saved and
  // not just held in memory.
  SaveCollaboAdRecord::Instance().Load();
  EXPECT_EQ(SaveCollaboAdRecord::Property()._missAdCompleteCount, 1);
  EXPECT_EQ(SaveCollaboAdRecord::Property()._missAdRequiredCount, 0);
  Answer("ＯＫ");

  // A near miss gets an offer of 30 points where the plain failure paid 50. Declining it uses up
  // the one refusal, so the same result afterwards goes straight to the button for the map.
  Finish(1, {.Limit = 5900});
  driver.WaitText("チャンスボーナス");
  EXPECT_TRUE(driver.HasText("30ポイント")) << "the offer for a near miss";
  Answer("いいえ");
  Finish(1, {.Limit = 5900});
  driver.WaitControl("ステージ選択へ");
}

// The clear pays 100 and the bonus comes first. When the server refuses it, nothing is added and
// the lucky offer takes its place with 40.
TEST_F(EventResultScene, ARefusedBonusLeadsBackToTheLuckyOffer) {
  Configure("priority", 2);
  Configure("buff_percentage", 100);
  InstallSong("tsukimi");
  OpenMap();
  // Set on the local status, high enough for the bonus to be on offer.
  PlayerStatusOf(eventId).BonusCount = 99;
  Finish(1, {.IsClear = true});
  driver.WaitText("ノルマクリア達成！");
  Answer("ＯＫ");

  driver.Server().Inject({.target = "advert_bonus_points", .code = 301});
  driver.Tap("うけとる");
  driver.WaitText("ボーナスポイントを受け取れませんでした。");
  Answer("ＯＫ");
  driver.WaitText("ラッキーボーナス");
  driver.Tap("はい");
  WatchAdvert();
  driver.WaitText("広告視聴ポイント獲得！");
  EXPECT_EQ(Points(), 100 + 40);
  EXPECT_EQ(SaveCollaboAdRecord::Property()._buffAdShowCount, 2);
  Answer("ＯＫ");
  driver.WaitControl("ステージ選択へ");
}

// With a step of 100 and a margin of 10, 290 is 10 short of 300 and gets the offer, 289 is 11
// short and 300 has arrived. A step of zero gives no offer at all.
TEST_F(EventResultScene, TheJustOfferNeedsAStepToFallShortOf) {
  Configure("just_border_point", 100);
  Configure("just_point", 10);
  EXPECT_FALSE(AdPointUtility::IsAdRewardJustShow(289));
  EXPECT_TRUE(AdPointUtility::IsAdRewardJustShow(290));
  EXPECT_FALSE(AdPointUtility::IsAdRewardJustShow(300));
  Configure("just_border_point", 0);
  EXPECT_FALSE(AdPointUtility::IsAdRewardJustShow(290));
}

// Runs the stamp step alone on a canvas, without the result scene. The stamps are counted while
// the card is still open, but the callback that lets the scene go on waits for the card to be
// closed.
TEST_F(EventResultScene, TheStampStepEndsWhenItsCardIsClosed) {
  Node& canvas = Kit::SceneCanvas(RootManager::Instance(), "Stamps");
  auto& step = canvas.Add<Scene::EventResult::EventResultStamp>(canvas);
  driver.Await(step.Initialize());
  bool isOver = false;
  step.GetStamp({.IsClear = true, .IsFullCombo = true}, [&] { isOver = true; });
  driver.WaitControl("とじる");
  EXPECT_FALSE(isOver);
  EXPECT_EQ(UserInformation::Property()._userPropertyStamp, 2);
  driver.Tap("とじる");
  driver.WaitUntil([&] { return isOver; });
}

}  // namespace
}  // namespace KELMO_APP
