/*
 * Tests the windows that show web pages: the general web dialog, the notice site, the tutorial and
 * the consent page. The first test checks by plain calls which addresses count as the app's own;
 * the rest tap links and buttons on pages, some of them injected into the local server. Injected
 * replies also supply the failures and delays. Going back, going offline and closing twice are
 * tried because they can leave input blocked or a callback run too often.
 */
#include "common/web/consent_confirmation_window.h"
#include "common/web/information_window.h"
#include "common/web/web_view_dialog.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/widgets/particle_manager.h"
#include "network/connection/network_constant.h"
#include "platform/device.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using namespace std::chrono_literals;

using WebDialogs = GameTest;

TEST_F(WebDialogs, AnAddressThatMerelyMentionsOursIsOutside) {
  const std::string site = NetworkConstant::WebContentsUrlHost();
  const std::string saved = "file://" + SavedLicensePagePath().string();
  const std::string builtIn = engine::WebView::BuiltInUrl("Html/apk/terms.html");
  for (const std::string& url : {site + "/a.html", saved, builtIn}) EXPECT_TRUE(WebViewDialog::IsInside(url)) << url;
  // These addresses contain the right text in the wrong place: in the query, as a user name before
  // the @, as a bare file name, or before a path that climbs out again. A plain text search would
  // accept some of them.
  for (const std::string& url : {"http://example.com/?" + site, "http://" + NetworkConstant::Host() + "@example.com/",
                                 std::string("http://example.com/local_index.html"),
                                 std::string("file:///tmp/local_index.html"), builtIn + "/../../../../secret"}) {
    EXPECT_FALSE(WebViewDialog::IsInside(url)) << url;
  }

  // A fragment stays on the same page, so it is allowed. The same address inside another page's
  // query is not.
  EXPECT_TRUE(OnlyPage(builtIn)(builtIn + "#top"));
  EXPECT_FALSE(OnlyPage(builtIn)("http://example.com/?" + builtIn));
  EXPECT_FALSE(OnlyPage(site + "/a/index.html")(site + "/b/?" + site + "/a/index.html"));
}

TEST_F(WebDialogs, AnOutsideLinkAsksAndThePageComesBack) {
  int closed = 0;
  // The reply is good for nine loads, enough for the page to be fetched again after the link has
  // been followed.
  driver.Server().Inject({.target = "/web/page", .count = 9, .body = R"(<a href="https://example.com/">away</a>)"});
  NoticeDialogDriver::Instance().Show(
      DialogCategory::WebView, WebViewParameter(NetworkConstant::WebContentsUrlHost() + "/page", [&] { ++closed; }));
  // Both answers are tried on the same link. One opened address at the end means that the refusal
  // opened nothing.
  for (const char* answer : {"いいえ", "はい"}) {
    driver.Tap("away");
    driver.Tap(answer);
  }
  EXPECT_THAT(platform::Browser::Current().Opened(), testing::ElementsAre("https://example.com/"));
  driver.WaitControl("away");
  // Tap particles are off while the dialog is up and must be back once it has closed.
  EXPECT_FALSE(ParticleManager::Instance().CanTap());

  driver.Tap("とじる");
  // Comes while the dialog is already closing, so a second call of the callback would show in the
  // count.
  driver.Key("Escape");
  driver.Seconds(0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ParticleManager::Instance().CanTap());
}

TEST_F(WebDialogs, TheNoticeSiteOffersAWayBackFromDeeperPagesAndKeepsItsTabOffline) {
  // The name and version set here make up the path of the page injected below.
  UserInformation::InformationVersionProperty().UpdateInformation("kelmo", "1");
  driver.Server().Inject({.target = "/web/information/kelmo/1/infoQA.html",
                          .count = 2,
                          .body = R"(<a href="/web/notices/timing.html">deeper</a>)"});
  NoticeDialogDriver::Instance().Show(DialogCategory::WebViewNotice, WebViewParameter(""));
  driver.Tap("よくある質問");
  driver.Tap("deeper");
  driver.Tap("もどる");
  driver.WaitControl("deeper");
  EXPECT_FALSE(driver.CanTap("もどる"));

  // The other tab cannot load now. Closing the message must lead back to the earlier tab, whose
  // page has to appear without the network.
  driver.SetNetwork(false);
  driver.Tap("不具合");
  driver.WaitText("サイトに接続できませんでした。");
  driver.Tap("とじる");
  driver.WaitControl("deeper");
}

TEST_F(WebDialogs, TheTutorialShowsItsFirstPictureAgainAfterTheQuestionsOrTheLicence) {
  Node& canvas = Kit::SceneCanvas(App::Root(), "Information");
  InformationWindow::Build(canvas.AddChild("Information"), true).Show(InformationWindowType::Tutorial);
  const Node& pictures = *canvas.GetInChildren<ScrollView>()->Content();
  // Proves that the pictures really moved, or the later check for the starting position would mean
  // nothing. A failed ASSERT leaves only this lambda, and the test goes on.
  const auto scrollDown = [&] {
    driver.Seconds(0.3);
    driver.Drag({568, 450}, {500, 150}, 10);
    driver.Seconds(0.1);
    ASSERT_NE(pictures.Position(), Vec2{});
  };

  scrollDown();
  driver.Tap("よくある質問");
  driver.Tap("いいえ");
  EXPECT_EQ(pictures.Position(), Vec2{});

  scrollDown();
  // The licence has to open without a network too, and closing it resets the scroll position just
  // as the question does.
  driver.SetNetwork(false);
  driver.Tap("ライセンス");
  driver.Tap("とじる");
  EXPECT_EQ(pictures.Position(), Vec2{});
}

struct Consent : GameTest {
  static constexpr const char* Error = "取得に失敗しました。";

  // Returns when ShowAsync completes, which may be while the window is still open. Whether it has
  // closed is told by the counter.
  void Show() {
    driver.Await(window.ShowAsync([this] { ++closed; }));
  }
  static bool IsSceneBlocked() { return CanvasGroupRegistersWatcher::Instance().IsDisabledCanvas(AttributeFlag::UI); }

  ConsentConfirmationWindow& window = ConsentConfirmationWindow::Build(App::Root());
  int closed = 0;
};

TEST_F(Consent, ClosesOnceAsThePageLeavesForTheReturnAddress) {
  Show();
  driver.Tap("プライバシーポリシーを読む");
  driver.Tap("いいえ");
  driver.WaitControl("同意する");
  driver.Requests();
  // Coming back from the background makes the window ask for the agreement address again, and the
  // scene behind must stay blocked meanwhile.
  driver.Background();
  driver.Foreground();
  driver.Seconds(0.5);
  EXPECT_THAT(driver.Requests(), testing::Contains("agreement_url"));
  EXPECT_TRUE(IsSceneBlocked());

  // The page behind the link is not waited for: it may never come.
  driver.Server().Inject({.target = "/agreement/callback", .delay = 1h});
  driver.Tap("同意する");
  driver.Seconds(0.1);
  EXPECT_FALSE(driver.HasText("同意する")) << "the page goes as soon as the window starts to close";
  // The page is gone after 0.1 seconds, but the callback waits for the window to finish closing
  // and has run by 0.3.
  EXPECT_EQ(closed, 0);
  driver.Seconds(0.2);
  EXPECT_EQ(closed, 1);
  // Goes past the thirty seconds after which a stalled page gives an error, so a time limit left
  // running would show up here.
  driver.Seconds(31);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(driver.HasText(Error));
  EXPECT_FALSE(IsSceneBlocked());
}

TEST_F(Consent, APageThatFailsEndsInTheErrorAndAnAbsentPortalIsPassedOver) {
  driver.Server().Inject({.target = "/web/agreement/", .status = 500});
  Show();
  driver.WaitText(Error);
  driver.Tap("ＯＫ");
  driver.WaitTextGone(Error);
  driver.Seconds(0.3);
  // An error does not count as consent: the callback stays silent, yet the input must be released.
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(IsSceneBlocked());

  // When the address request itself is answered with this code, no page is shown and the callback
  // runs before Show returns.
  driver.Server().Inject({.target = "agreement_url", .code = 311});
  Show();
  EXPECT_EQ(closed, 1);
}

TEST_F(Consent, AStalledPageEndsInTheErrorAfterThirtySeconds) {
  driver.Server().Inject({.target = "/web/agreement/", .delay = 50s});
  Show();
  // The driver would wait for the transfer in real time.
  const auto run = [](int seconds) {
    // Ten steps of 0.1 make one second of app time.
    for (int frame = 0; frame < seconds * 10; ++frame) App::Current().Step(0.1);
  };
  // At 29 seconds the page may still come; at 32 the limit has passed. The reply is held for 50,
  // so it cannot arrive in between.
  run(29);
  EXPECT_FALSE(driver.HasText(Error));
  run(3);
  EXPECT_TRUE(driver.HasText(Error));
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace KELMO_APP
