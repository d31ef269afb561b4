/*
 * Checks what follows the title: name entry, the tutorial, renaming, bonuses and adverts. The
 * tests start from a signed-in player, so they set user fields directly before Open shows a scene,
 * and the scenes beyond are mostly stubs that can be waited for but do nothing. The bonus tests
 * move the server's clock by a day at a time, and compare the dialogs that appear with the bonus
 * data kept on the device.
 */
#include "startup/announcement/login_bonus_utility.h"
#include "startup/launch/ad_image_loader.h"
#include "tests/startup/start_up_fixture.h"

namespace KELMO_APP {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

struct NameEntry : StartUpTest {
  NameEntry() { StubWhatFollows(); }

  void TapEach(std::initializer_list<const char*> keys) {
    for (const char* key : keys) driver.Tap(key);
  }
};

TEST_F(NameEntry, ForbiddenNamesAreRefusedHereOrByTheServer) {
  User()._userName = "ば";
  Open(SceneCategory::MakeUser);
  driver.Requests();
  // Makes "ばか", which is refused on the device: no nickname_change request may go out.
  TapEach({"か", "けってい"});
  Acknowledge("不正な名前です。");
  EXPECT_THAT(driver.Requests(), Not(Contains("nickname_change")));

  // Empties the field and tries "みほん". The stored name must still be "ば", as a refused entry is
  // not kept.
  TapEach({"けす", "けす", "けす", "み", "ほ", "ん", "けってい"});
  Acknowledge("不正な名前です。");
  EXPECT_EQ(User()._userName, "ば");

  // Works on the refused text still in the field: "みほん" loses "ん" and gains "ポ" and "7".
  TapEach({"けす", "カタカナ", "ポ", "英数・記号", "7", "けってい"});
  driver.WaitScene(SceneCategory::GameOptionV6);
  Relaunch();
  EXPECT_EQ(User()._userName, "みほポ7");
}

TEST_F(NameEntry, ANameLongerThanTheSlotsIsCut) {
  User()._userName = "じゅげむじゅげむごこう";
  Open(SceneCategory::MakeUser);
  // The first six characters, "じゅげむじゅ", fill the slots, so the tapped "あ" finds no room.
  TapEach({"あ", "けってい"});
  driver.WaitScene(SceneCategory::GameOptionV6);
  EXPECT_EQ(User()._userName, "じゅげむじゅ");
}

TEST_F(NameEntry, TheTutorialCanBeLeftOnlyOnceItsLastPageWasReached) {
  User()._haveFinishedTutorial = false;
  Open(SceneCategory::MakeUser);
  driver.Tap("けってい");
  driver.WaitControl("Next");
  EXPECT_FALSE(driver.CanTap("Prev"));
  driver.Drag({800, 320}, {400, 320});
  driver.WaitControl("Prev");
  EXPECT_FALSE(driver.CanTap("あそぶ！"));
  // Next reaches the last page and Prev leaves it again. The button must work from there too,
  // since having reached the last page once is enough.
  TapEach({"Next", "Prev", "あそぶ！"});
  driver.WaitScene(SceneCategory::Announcement);
}

using Renaming = StartUpTest;

TEST_F(Renaming, ReturnsToTheOptionsAlsoWhenGivenUpOffline) {
  Open(SceneCategory::GameOptionV6);
  for (const bool isOnline : {true, false}) {
    driver.Tap("なまえ変更");
    driver.WaitScene(SceneCategory::MakeUser);
    // Switched after the scene has opened. The first round makes "めるぱーあ"; the offline round adds
    // another "あ" but is given up, so the same name is expected in both.
    driver.SetNetwork(isOnline);
    driver.Tap("あ");
    driver.Tap("けってい");
    if (!isOnline) driver.Tap("もどる");
    driver.WaitScene(SceneCategory::GameOptionV6);
    EXPECT_EQ(User()._userName, "めるぱーあ");
  }
  driver.WaitControl("なまえ変更");
}

struct Bonus : StartUpTest {
  Bonus() {
    StubWhatFollows();
    SkipConsent();
    // An empty list of notices keeps their dialogs from getting in the way of the bonuses.
    driver.Server().Inject({.target = "unread_notices", .count = 99, .body = R"({"code":"0","entry":{"infos":[]}})"});
  }

  /// Goes from the title to song selection, and gives the titles of the dialogs on the way.
  std::vector<std::string> Visit() {
    std::vector<std::string> dialogs;
    Open(SceneCategory::Title);
    driver.Tap("Screen");
    while (true) {
      // Either a dialog or song selection ends the wait, and the check of the button tells which.
      // A visit without a bonus gives an empty list.
      driver.WaitUntil([&] { return driver.CanTap("とじる") || driver.Scene() == SceneCategory::MelodySelectV6; });
      if (!driver.CanTap("とじる")) return dialogs;
      dialogs.emplace_back(driver.HasText("スタートボーナス") ? "start" : "login");
      driver.Tap("とじる");
      // Gives the closed dialog time to go, so that it is not counted twice.
      driver.Seconds(0.3);
    }
  }
  static int LoginDays() { return UserInformation::LoginBonusSaveProperty()._loginBonusEntry.total_login; }
};

TEST_F(Bonus, IsFetchedEveryDayAlsoAfterPoints) {
  // One list of dialogs per day. Day 4 shows none, yet the count of login days must still reach 4,
  // so the bonus has to be fetched even then.
  const std::vector<std::vector<std::string>> days{{"start"}, {"start", "login"}, {"start", "login"}, {}, {"login"}};
  for (int day = 1; const auto& dialogs : days) {
    EXPECT_EQ(Visit(), dialogs) << "day " << day;
    EXPECT_EQ(LoginDays(), day++);
    driver.Server().MoveClock(24h);
  }
}

TEST_F(Bonus, EachStartCardNamesWhatTheServerGivesThatDay) {
  using enum Scene::Announcement::LoginBonusDefine::BonusType;
  const std::map names{std::pair(Point, "イベントポイント"), {Theme, "テーマ"}, {Skin, "スキン"}};
  for (int day = 1; day <= 3; ++day) {
    Open(SceneCategory::Announcement);
    driver.WaitControl("とじる");
    const int type = UserInformation::LoginBonusSaveProperty()._loginBonusEntry.todays_bonus.type;
    const std::array<std::string, 3> card{"ゲット！", fmt::format("{}日目", day), names.at(decltype(Point)(type))};
    const auto texts = driver.Texts();
    // The three texts must stand side by side in this order, such as "ゲット！", "1日目" and the name of
    // the day's type, so matches scattered over the screen do not count.
    EXPECT_FALSE(std::ranges::search(texts, card).empty()) << "day " << day << ": " << driver.Look();

    while (driver.CanTap("とじる")) {
      driver.Tap("とじる");
      driver.Seconds(0.6);
    }
    driver.WaitScene(SceneCategory::MelodySelectV6);
    driver.Server().MoveClock(24h);
  }
}

TEST_F(Bonus, OneLeftWaitingByTheHubButtonShowsAtTheNextVisit) {
  Visit();
  driver.Server().MoveClock(24h);
  Relaunch();
  Open(SceneCategory::Title);
  driver.Tap("Screen");
  // On this second day a start and a login dialog are due. Leaving from the start one keeps the
  // login one waiting, which is why the next visit shows "login" alone.
  driver.Tap("マイページへ");
  driver.WaitScene(SceneCategory::MyPage);
  driver.WaitText("テーマ");

  Relaunch();
  StubWhatFollows();
  EXPECT_THAT(Visit(), testing::ElementsAre("login"));
  EXPECT_THAT(Visit(), testing::IsEmpty());
}

TEST_F(Bonus, AnAnswerWithoutDaysStillLeadsOn) {
  driver.Server().Inject({.target = "login_bonus", .code = 0});
  EXPECT_THAT(Visit(), testing::ElementsAre("start"));
  EXPECT_FALSE(UserInformation::LoginBonusSaveProperty()._isLoginBonusDisplay);
}

TEST_F(Bonus, OfflineTheSceneIsPassedOver) {
  driver.SetNetwork(false);
  // Open is not used because it would wait for Announcement, which gives way to song selection
  // here.
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::Announcement);
  driver.Tap("とじる");
  driver.WaitScene(SceneCategory::MelodySelectV6);
}

using TitleAdverts = StartUpTest;

TEST_F(TitleAdverts, AreFetchedUpToTheFirstFailureAndKeptForAnHour) {
  const Bytes picture = Texture(1, 1, {9, 9, 9, 255}).EncodePng();
  const auto load = [&] {
    const Scene::SubscriptionAd::AdImageLoader loader(3);
    driver.WaitUntil([&] { return loader.IsDone(); });
    return loader.Textures().size();
  };
  // Two pictures for a loader of three: the third fetch fails and ends the loading, which leaves
  // 2.
  driver.Server().Inject(
      {.target = "/web/apptitle_ad/", .count = 2, .body = std::string(picture.begin(), picture.end())});
  EXPECT_EQ(load(), 2);
  // Both injected answers are used up, so these two must come from the kept pictures.
  EXPECT_EQ(load(), 2);
  // Shifting the stored time by 61 minutes takes the pictures past their hour. The new fetch fails
  // at the first one, which leaves 0.
  User()._playDateTime -= TimeSpan(61min).count();
  EXPECT_EQ(load(), 0);
}

}  // namespace
}  // namespace KELMO_APP
