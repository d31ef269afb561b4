/*
 * Walks the event's stage map as a player would: entering it, moving about the tree, clearing
 * stages with points, watching adverts and being sent away when something fails. The server holds
 * points and clears, and the game picks them up on entering the map, so tests change them first
 * and then open the map. An injected answer replaces the server's next one for that endpoint.
 * Controls are found by the text or name they show.
 */
#include "data/save/side_files.h"
#include "events/adverts/event_show_ad.h"
#include "platform/storage.h"
#include "tests/events/event_test.h"

namespace KELMO_APP {
namespace {

using testing::Contains;
using testing::Not;

class StageMap : public EventTest {
 protected:
  // The end of the advert question, enough to tell whether it is on show.
  static constexpr const char* Offer = "を視聴し、ポイントを獲得しますか？";

  /// A definition of one stage, with no tutorial and no version for its pictures, and a player with no progress in it.
  void InjectSingleStage() {
    // The definition is asked for only while none is cached, so this has to come before the first
    // entry or after the cache is deleted. The date far ahead keeps the event from counting as
    // ended.
    driver.Server().Inject({.target = "event_data", .body = R"({"code":"0","entry":{"datetime":"29990101000000",
        "difficulty_num":1,"difficulty":[{"difficulty_id":0,"music":[{"stage_id":1,"stage_name":"ひとつだけ"}]}]}})"});
    driver.Server().Inject({.target = "event_status", .body = R"({"code":"0","entry":{}})"});
  }
  /// The button takes one tap in five seconds.
  void TapAdvert() {
    driver.Seconds(5);
    driver.Tap("Advert");
  }
  Vec2 CentreOf(const std::string& stage) { return driver.WaitControl(stage).rect.Center(); }
  // The picture version kept on the device for the default event; 0 until an archive has arrived.
  static int StoredVersion() { return UserEventInformation::Property().GetEventPlayerStatus("tsukimi2")->_updateTime; }
  void ExpectToLeaveWith(const std::string& message) {
    driver.WaitText(message);
    driver.Tap("ＯＫ");
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
};

TEST_F(StageMap, AFirstEntryShowsTheTutorialAndALaterOneTheChosenTree) {
  // Asks for difficulty 1 by number. OpenMap passes -1 instead, which brings back the tree chosen
  // before.
  Open(Map, {eventId, 1});
  driver.WaitControl("Next");
  EXPECT_FALSE(driver.CanTap("Previous"));
  driver.Tap("Next");
  driver.WaitControl("Previous");
  driver.Drag({800, 320}, {400, 320});
  driver.Seconds(0.5);
  EXPECT_FALSE(driver.CanTap("Next")) << "the swipe leads to the last page";
  driver.Key("Escape");
  driver.WaitControl("宵の山道");

  // Reading the requests also empties the list, so the check below sees those of the second entry
  // alone. The definition and pictures are at hand by then, and just the player's status is
  // fetched.
  driver.Requests();
  OpenMap();
  EXPECT_EQ(driver.Requests(), std::vector<std::string>{"event_status"});
  EXPECT_FALSE(driver.HasText("イベントのあそびかた"));
  const Vec2 root = CentreOf("宵の山道");
  const Vec2 child = CentreOf("雲の切れ間") - root;
  const Vec2 leaf = CentreOf("満月の大太鼓") - root;
  // Compares slopes, so that the map's zoom cancels out. The child is one column of 877 across and
  // 256 down; the leaf is two columns across and one and a half rows of 256 up.
  EXPECT_NEAR(child.y / child.x, -256.f / 877, 0.01);
  EXPECT_NEAR(leaf.y / leaf.x, 384.f / 1754, 0.01);

  driver.Tap("Difficulty");
  driver.Tap("甘口");
  // Tapping a stage brings it to the middle of the 1136 by 640 screen.
  driver.Tap("水面の月");
  EXPECT_NEAR(CentreOf("水面の月").x, 568, 1);
  EXPECT_NEAR(CentreOf("水面の月").y, 320, 1);
  EXPECT_EQ(UserEventInformation::Property().GetEventDifficulty(eventId), 0);
}

TEST_F(StageMap, PointsClearAStageAtItsExactPriceAndOneBranchClosesTheOther) {
  // One point short of the price of 150. The game refuses by itself, without a request to the
  // server.
  GivePoints(149);
  OpenMap();
  OpenStage("すすきの原");
  driver.Tap("ポイントでクリア");
  driver.WaitText("ポイントが足りません。");
  Answer("とじる");
  EXPECT_THAT(driver.Requests(), Not(Contains("stage_skip")));

  GivePoints(150);
  OpenMap();
  OpenStage("すすきの原");
  // A refusal by the server must take no points: the second attempt still finds the full 150 and
  // leaves 0.
  driver.Server().Inject({.target = "stage_skip", .code = 301});
  driver.Tap("ポイントでクリア");
  driver.Tap("はい");
  driver.WaitText("クリアを行えませんでした。");
  Answer("ＯＫ");
  driver.Tap("ポイントでクリア");
  driver.Tap("はい");
  driver.WaitText("ステージをクリアしました！");
  EXPECT_EQ(Points(), 0);

  // Pays for the next stage; set before the dialog is closed.
  GivePoints(200);
  driver.Tap("ＯＫ");
  driver.WaitText("新ステージ開放");
  EXPECT_TRUE(driver.HasText("だんご茶屋") && driver.HasText("竹林の小道"));
  EXPECT_FALSE(driver.HasText("クリア条件"));
  Answer("とじる");
  driver.Tap("だんご茶屋");  // It is centred already.
  driver.Tap("ポイントでクリア");
  Answer("はい");
  // Clearing one of two branches asks a second time, because the other goes back to being locked.
  driver.WaitText("もう１つのステージは未開放にもどるため");
  driver.Tap("はい");
  driver.Tap("ＯＫ");
  driver.WaitText("新ステージ開放");
  Answer("とじる");

  driver.Tap("Zoom");
  OpenStage("竹林の小道");
  driver.WaitText("未開放ステージ");
  // A locked stage names the stage that has to be cleared before it.
  EXPECT_TRUE(driver.HasText("すすきの原") && driver.HasText("ノルマクリア 達成"));
}

TEST_F(StageMap, TheLastUprightStageGivesThePictureWhichIsSavedOnlyWhenWritten) {
  eventId = "yatai";
  // Leaves the fourth and last stage as the one still to clear.
  Clear({1, 2, 3});
  GivePoints(300);
  OpenMap();
  EXPECT_FALSE(driver.CanTap("Trophy"));
  EXPECT_GT(driver.WaitControl("大花火").rect.Size().y, 300) << "the whole row shows, at a size that can be read";
  OpenStage("大花火");
  driver.Tap("ポイントでクリア");
  driver.Tap("はい");
  driver.Tap("ＯＫ");
  driver.WaitText("全ステージクリアおめでとうございます！");
  Answer("ＯＫ");
  EXPECT_TRUE(driver.HasText("めるぱーさん\nイベント開始から\n"));

  platform::Storage& storage = platform::Storage::Current();
  // Makes storage operations fail, so the first save has to report an error. Clearing the hook
  // lets the same button succeed.
  storage.SetFaultHook([](auto, const auto&) { throw std::system_error(std::make_error_code(std::errc::io_error)); });
  driver.Tap("画像を保存");
  driver.WaitText("ダウンロードに失敗しました。");
  storage.SetFaultHook({});
  Answer("ＯＫ");
  driver.Tap("画像を保存");
  driver.WaitText("ステージクリア画像を保存しました。");
  Answer("ＯＫ");

  const auto picture =
      Texture::Decode(ReadFile(std::filesystem::directory_iterator(storage.GalleryDirectory())->path()));
  ASSERT_EQ(picture->Width(), 1600);
  int inked = 0;
  // Counts dark pixels along 600 of one row. Fewer than 30 would mean that no caption was drawn,
  // and 400 or more a dark area rather than letters.
  for (int x = 850; x < 1450; ++x) inked += picture->PixelAt(x, 708).r < 0.3f;
  EXPECT_TRUE(inked > 30 && inked < 400) << "the caption's middle line, in ink on its card: " << inked;

  driver.Tap("とじる");
  driver.WaitControl("Trophy");
  // The picture is offered on a later entry only if the clear time comes, even though all the
  // stages are cleared.
  driver.Server().Inject({.target = "event_clear", .code = 301});
  OpenMap();
  EXPECT_FALSE(driver.CanTap("Trophy")) << "no clear time arrived";
}

// Three adverts are allowed a day, and three watched fill the bonus. The one declined and the one
// skipped pay nothing and do not use up the limit.
TEST_F(StageMap, AdvertsPayUpToTheDailyLimitAndThenTheBonus) {
  Configure("always_freq", 3);
  Configure("bonus_count", 3);
  Configure("special_percentage", 100);
  GivePoints(0);
  OpenMap();
  driver.Tap("Advert");
  Answer("いいえ");
  // With the 0.3 seconds of Answer this comes to about 4.3 since the first tap, still inside the
  // five. The two half seconds below carry it past them.
  driver.Seconds(4);
  driver.Tap("Advert");
  driver.Seconds(0.5);
  EXPECT_FALSE(driver.HasText(Offer)) << "a second tap within five seconds";
  driver.Seconds(0.5);
  driver.Tap("Advert");
  driver.WaitText(Offer);
  driver.Tap("はい");
  driver.Tap("スキップ");

  // The steps are 30, then 60 for the special one, then 30 again.
  for (const int total : {30, 90, 120}) {  // Every second one is special.
    TapAdvert();
    driver.WaitControl("はい");
    EXPECT_FALSE(driver.CanTap("うけとる"));
    driver.Tap("はい");
    WatchAdvert();
    driver.WaitText("広告視聴ポイント獲得！");
    EXPECT_EQ(Points(), total);
    Answer("ＯＫ");
  }

  TapAdvert();
  driver.Tap("はい");
  driver.WaitText("1日に可能な広告表示回数を");
  Answer("ＯＫ");
  TapAdvert();
  // The bonus pays even though the day's limit is reached: 120 + 100 = 220. Taking it sets its
  // count back to 0.
  driver.Tap("うけとる");
  driver.WaitText("広告視聴ポイント獲得！");
  Answer("ＯＫ");
  EXPECT_TRUE(driver.HasText("   220"));
  EXPECT_EQ(PlayerStatusOf(eventId).BonusCount, 0);
}

TEST_F(StageMap, AnAdvertWarnsOnlyPastTheCapAndOneThatNeverLoadsGivesTheMapBack) {
  // An advert's 30 points lead exactly to the cap of 999999, which must not warn yet.
  GivePoints(999999 - 30);
  OpenMap();
  driver.SetNetwork(false);
  driver.Tap("Advert");
  Answer("はい");
  // While the advert is awaited the map cannot be left; it is given back once the wait has failed.
  EXPECT_FALSE(driver.CanTap("もどる"));
  driver.WaitText("広告の読み込みが完了していません。");
  Answer("ＯＫ");

  // One point more makes 1000000 with the reward, which is past the cap and brings the warning.
  ++PlayerStatusOf(eventId).Point;
  TapAdvert();
  driver.Tap("はい");
  driver.WaitText("獲得上限を超えたポイントは");
  Answer("いいえ");
  driver.WaitControl("もどる");
  // Neither the advert that did not load nor the declined one counts towards the day's limit.
  EXPECT_EQ(SaveCollaboAdRecord::Property()._alwaysAdClickCount, 0);
}

TEST_F(StageMap, ADefinitionThatIsNoTreeIsRefused) {
  // Two stages that lead to each other, a stage that leads to one not listed, and no stages at
  // all. Each has to end in the message and not in an endless walk or an empty map.
  for (const char* stages :
       {R"([{"stage_id":1,"next":[2]},{"stage_id":2,"next":[1]}])", R"([{"stage_id":1,"next":[9]}])", "[]"}) {
    SCOPED_TRACE(stages);
    driver.Server().Inject(
        {.target = "event_data",
         .body = fmt::format(R"({{"code":"0","entry":{{"datetime":"29990101000000","difficulty_num":1,)"
                             R"("difficulty":[{{"difficulty_id":0,"music":{}}}]}}}})",
                             stages)});
    HeadForMap();
    ExpectToLeaveWith("イベント情報の取得に失敗しました。");
  }
}

TEST_F(StageMap, OneDifficultyWithALockedRootAndNoTutorialStillShows) {
  InjectSingleStage();
  // Asks for difficulty 1 although the definition has only number 0; the map must open all the
  // same.
  Open(Map, {eventId, 1});
  driver.WaitText("イベントのあそびかた");
  EXPECT_FALSE(driver.CanTap("Previous") || driver.CanTap("Next")) << "a tutorial without pages";
  driver.Tap("Close");
  OpenStage("ひとつだけ");
  driver.WaitText("未開放ステージ");
  // A root has no stage before it, so there is no condition to list.
  EXPECT_FALSE(driver.HasText("クリア条件"));
  Answer("とじる");

  driver.Tap("Help");
  driver.WaitText("イベントのあそびかた");
  driver.Seconds(1);  // The close button takes one tap a second.
  driver.Tap("Close");
  driver.Seconds(0.3);
  driver.Tap("Difficulty");
  driver.WaitControl("甘口");
  EXPECT_FALSE(driver.CanTap("辛口"));
}

TEST_F(StageMap, AFirstVisitFetchesThePicturesEvenWithoutTheirVersion) {
  OpenMap();
  // Forgets the stored version, and the injected definition brings none either. With nothing to
  // compare, the pictures must be fetched again and not taken as up to date.
  UserEventInformation::Instance().RemoveCollaboEventPlayerStatus(eventId);
  EventCacheData::Instance().Delete();
  InjectSingleStage();
  driver.Requests();
  OpenMap();
  EXPECT_THAT(driver.Requests(), Contains("event_archive_address"))
      << "the archive on the device is not known to be seen";
}

// Were the version stored before the archive came, the next entry would take the pictures as
// present and never fetch them.
TEST_F(StageMap, TheArchivesVersionIsStoredOnlyOnceItHasArrived) {
  driver.Server().Inject({.target = "event_archive_address", .code = 301});
  HeadForMap();
  ExpectToLeaveWith("通信エラーが発生しました。");
  EXPECT_EQ(StoredVersion(), 0);
  OpenMap();
  EXPECT_EQ(StoredVersion(), EventCacheData::Instance().EventData()->UpdateTime);
}

TEST_F(StageMap, AnEventThatHasEndedLeadsBackToSongSelection) {
  OpenMap();
  driver.Background();
  // The end passes while the game is in the background, so coming back has to check the time
  // again.
  EventCacheData::Instance().EventData()->DateTime = "20200101000000";
  driver.Foreground();
  ExpectToLeaveWith("イベントは終了しました。");

  // The server can also report the end itself, by code 300, and that leads to the same message.
  driver.Server().Inject({.target = "event_data", .code = 300});
  HeadForMap();
  ExpectToLeaveWith("イベントは終了しました。");
}

// Code 900 offers the way to the title. The request that was given up must not then put its own
// error over the title screen.
TEST_F(StageMap, LeavingForTheTitleFromAFailedRequestShowsNoFurtherError) {
  GivePoints(150);
  // Pairs an endpoint with the taps that lead to its request. The 150 points are the price of the
  // stage, without which stage_skip would not be sent.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"event_song_address", {"すすきの原", "すすきの原"}},
      {"stage_skip", {"すすきの原", "すすきの原", "ポイントでクリア", "はい"}},
      {"advert_points", {"Advert", "はい", "最後まで見る"}}};
  for (const auto& [endpoint, taps] : cases) {
    SCOPED_TRACE(endpoint);
    OpenMap();
    driver.Server().Inject({.target = endpoint, .code = 900});
    for (const char* control : taps) driver.Tap(control);
    driver.Tap("タイトル");
    driver.WaitScene(SceneCategory::StartUp);
    ASSERT_FALSE(driver.CanTap("ＯＫ")) << driver.Look();
  }

  // The same failure during entry, when there is no finished map to return to.
  driver.Server().Inject({.target = "event_status", .code = 900});
  HeadForMap();
  driver.Tap("タイトル");
  driver.WaitScene(SceneCategory::StartUp);
  EXPECT_FALSE(driver.CanTap("ＯＫ")) << "while the map was being built";
}

using EventJourney = GameTest;

// Built on GameTest and not EventTest, so song selection is the real scene here and not a stub.
TEST_F(EventJourney, FromTheBannerToTheExchangeAndBackUntilTheEventEnds) {
  constexpr auto map = SceneCategory::BinaryTreeMelodySelect;
  UserInformation::Property()._isNewApplicationDialog = true;
  UserInformation::Property()._isFirstMelodySelectScene = false;
  App::Get<platform::RemoteConfigService>().overrides["ad_reward_bonus_enabled"] = 0;
  Open(SceneCategory::MelodySelectV6);
  driver.Tap("Event.yatai");
  driver.Tap("辛口");
  driver.WaitScene(map);
  driver.WaitText("イベントのあそびかた");
  driver.Tap("Close");
  driver.WaitControl("たこ焼き屋");

  driver.Tap("景品交換");
  driver.WaitScene(SceneCategory::PointPrizeExchange);
  driver.Key("Escape");
  driver.WaitScene(map);
  driver.Key("Escape");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  // The second visit goes straight to the map, with neither the choice of difficulty nor the
  // tutorial.
  driver.Tap("Event.yatai");
  driver.WaitScene(map);
  EXPECT_FALSE(driver.HasText("イベントのあそびかた"));

  // Moves the server past the event's end while the map is open. The game learns of it when a
  // stage is opened, and has to leave from there.
  driver.Server().MoveClock(std::chrono::days(28));
  driver.Tap("たこ焼き屋");
  driver.Tap("たこ焼き屋");
  driver.WaitText("イベントは終了しました。");
  driver.Tap("ＯＫ");
  driver.WaitScene(SceneCategory::MelodySelectV6);
}

}  // namespace
}  // namespace KELMO_APP
