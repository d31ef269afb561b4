#include "common/event/event_points.h"
#include "content/folders/download_content_constant.h"
#include "data/event/user_event_information.h"
#include "data/user/user_information.h"
#include "hub/exchange/event_web_view_window.h"
#include "platform/device.h"
#include "platform/services/analytics_service.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

namespace fs = std::filesystem;
using Scene::PointPrizeExchange::EventWebViewWindow;

struct Exchange : GameTest {
  Exchange() { StubScene(SceneCategory::MelodySelectV6); }

  void OpenWith(int points, const std::string& event = "tsukimi2") {
    ASSERT_TRUE(driver.Server().SetEventPoints(UserInformation::KelmoNumber(), event, points));
    Open(SceneCategory::PointPrizeExchange, {event});
  }
  static int Points() { return PlayerStatusOf("tsukimi2").Point; }
  void Agree(const std::string& prize, const std::string& question = "をポイントと交換しますか？") {
    driver.Tap(prize);
    driver.WaitText(question);
    driver.Tap("はい");
  }
  void Dismiss(const std::string& message, const std::string& button = "ＯＫ") {
    driver.WaitText(message);
    driver.Tap(button);
    driver.WaitTextGone(message);
  }
  void ExpectToBeSentAway(const std::string& message, const std::string& button) {
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::PointPrizeExchange, {"tsukimi2"});
    Dismiss(message, button);
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
};

TEST_F(Exchange, ExactlyThePointsHeldBuyAPrizeAndASecondDownloadIsFree) {
  auto& analytics = App::Get<platform::AnalyticsService>();
  OpenWith(300);
  EXPECT_FALSE(driver.CanTap("おみくじスカ大吉"));
  analytics.isCollecting = true;
  analytics.events.clear();
  Agree("お月見", "【テーマ】お月見");
  Dismiss("ゲットした景品を利用しますか？", "はい");
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(std::ranges::count(driver.Texts(), "     0"));
  EXPECT_FALSE(driver.CanTap("月夜のたぬきばやし"));

  const fs::path archive = DownloadContentConstant::GetDownloadPrizePath(PrizeType::Theme, "401");
  ASSERT_TRUE(fs::remove(archive));
  driver.Requests();
  Agree("お月見", "景品の再ダウンロードを行いますか？");
  driver.WaitUntil([&] { return fs::exists(archive); });
  driver.WaitControl("お月見");
  EXPECT_EQ(std::ranges::count(driver.Requests(), "exchange_prize"), 0);
  ASSERT_EQ(analytics.events.size(), 1);
  EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters.at(1).value), "1番目:401");

  Relaunch();
  EXPECT_EQ(UserInformation::Property()._themeId, "401");
}

TEST_F(Exchange, EachEventShowsItsOwnPrizesAndLeadsBackToWhereThePlayerWas) {
  StubScene(SceneCategory::BinaryTreeMelodySelect);
  OpenWith(0);
  driver.Key("Escape");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  OpenWith(0, "yatai");
  EXPECT_TRUE(driver.HasText("すいか"));
  EXPECT_FALSE(driver.HasText("お月見"));

  RootManager::Instance().SetFocusScene(SceneCategory::BinaryTreeMelodySelect);
  driver.Tap("もどる");
  driver.WaitScene(SceneCategory::BinaryTreeMelodySelect);
  EXPECT_EQ(App::Root().GetInChildren<SceneMaterialBase>()->GetParameter<std::string>(), "yatai");
}

TEST_F(Exchange, AnEventNotEnteredBeforeFetchesItsPicturesThoughTheListIsCached) {
  OpenWith(0);
  driver.Key("Escape");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  UserEventInformation::Property().RemoveEventPlayerStatus("tsukimi2");
  driver.Requests();
  OpenWith(0);
  driver.WaitText("お月見");
  EXPECT_THAT(driver.Requests(), testing::Contains("event_archive_address"));
}

TEST_F(Exchange, AWallpaperCostsNothingWithoutPermissionAndOtherwiseLandsInTheGallery) {
  platform::Device& device = platform::Device::Current();
  device.apiLevel = 28;
  device.grantsPermissions = false;
  device.grantedPermissions.clear();
  OpenWith(250);
  Agree("月夜のたぬきばやし");
  Dismiss("ストレージへの許可や");
  EXPECT_EQ(Points(), 250);

  device.apiLevel = 33;
  Agree("月夜のたぬきばやし");
  driver.Tap("960x854");
  Dismiss("壁紙をストレージに保存しました。");
  Dismiss("景品に交換しました。");
  EXPECT_EQ(Points(), 50);
  EXPECT_FALSE(fs::is_empty(driver.DataDirectory() / "gallery"));
}

TEST_F(Exchange, ASongWhoseDownloadFailedCanBeFetchedUntilItsLimit) {
  OpenWith(600);
  driver.Server().Inject({.target = "/songs/", .status = 500});
  Agree("おみくじスカ大吉");
  Dismiss("楽曲をダウンロードできませんでした。");
  EXPECT_FALSE(UserInformation::PackMelodyProperty().IsPackMelodyId("omikuji"));
  // The whole limit, on one line.
  EXPECT_THAT(
      driver.Texts(),
      testing::Contains(testing::MatchesRegex("[0-9]{4}年[0-9]{2}月[0-9]{2}日 [0-9]{2}時[0-9]{2}分[0-9]{2}秒 まで")));

  Agree("おみくじスカ大吉", "景品の再ダウンロードを行いますか？");
  driver.WaitUntil([] { return UserInformation::PackMelodyProperty().IsPackMelodyId("omikuji"); });
  EXPECT_EQ(Points(), 100);

  driver.Server().Inject(
      {.target = "event_prize_list", .body = R"({"code":"0","entry":{"datetime":"20990101000000","prize":[
      {"pid":601,"ptype":3,"name":"ふるい曲","exchanged":1,"exchanged_limit":"20200101000000"},
      {"pid":7,"ptype":42,"name":"なぞ","point":1}]}})"});
  EventPrizeCacheData::Instance().AllDelete();
  OpenWith(100);
  EXPECT_TRUE(driver.HasText("期限ぎれ"));
  EXPECT_FALSE(driver.CanTap("ふるい曲"));
  EXPECT_FALSE(driver.CanTap("なぞ"));
}

TEST_F(Exchange, WithoutTheServersAnswersItReturnsToSongSelection) {
  driver.Server().Inject({.target = "event_prize_list", .code = 300});
  ExpectToBeSentAway("イベント情報の取得に失敗しました。", "ＯＫ");
  driver.Server().Inject({.target = "event_status", .code = 300});
  ExpectToBeSentAway("イベントは終了しました。", "ＯＫ");
  driver.SetNetwork(false);
  ExpectToBeSentAway("イベント情報を取得できませんでした。", "とじる");
}

TEST_F(Exchange, LeavingForTheTitleMidwayShowsNoFurtherError) {
  OpenWith(300);
  driver.Server().Inject({.target = "prize_information", .code = 900});
  Agree("お月見");
  driver.Tap("タイトル");
  driver.WaitScene(SceneCategory::StartUp);
  EXPECT_FALSE(driver.HasText("できませんでした"));
}

TEST_F(Exchange, ThePrizePageStaysInItsWindowAndOtherAddressesDoNot) {
  constexpr auto PrizeList = EventWebViewWindow::WebViewType::PrizeList;
  EXPECT_FALSE(EventWebViewWindow::PageAddress(PrizeList, "../maintenance"));
  const std::string page = EventWebViewWindow::PageAddress(PrizeList, "tsukimi2").value();
  const auto follow = [](const std::string& url) { App::Root().GetInChildren<engine::WebView>()->Load(url); };

  OpenWith(0);
  driver.Tap("景品リスト");
  driver.WaitText("景品一覧");
  follow(page + "?from=top#end");
  driver.Seconds(0.5);
  EXPECT_FALSE(driver.CanTap("いいえ"));
  for (const std::string& outside : {page + ".old", "https://example.com/?" + page}) {
    follow(outside);
    driver.Tap("いいえ");
    driver.WaitControl("Close");
  }
  driver.Key("Escape");
  driver.Tap("景品リスト");
  driver.WaitText("景品一覧");
}

}  // namespace
}  // namespace KELMO_APP
