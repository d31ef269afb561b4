/*
 * Drives the option, data and game description screens as a player would, by tapping controls, and
 * then reads the result from the saved profile, the clipboard, the browser or the list of server
 * requests. The fixture holds the steps that tests share: tapping with pauses, recording a play on
 * the device and issuing a transfer code. Answers injected into the local server stand for
 * refusals and broken connections. Relaunch separates what was written to storage from what was
 * only held in memory, so checks placed after it are about saving.
 */
#include "common/web/web_view_host.h"
#include "content/song/melody_cpk_checker.h"
#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"
#include "framework/time/absolute_timer.h"
#include "platform/device.h"
#include "platform/services/push_service.h"
#include "platform/settings.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using enum SceneCategory;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Controls are found by the text or name they show, so a changed label on a screen breaks these
// tests. Relaunch keeps the profile, which is why a test can go on checking UserInformation after
// it.
struct OptionScenes : GameTest {
  OptionScenes() { StubScene(MelodySelectV6); }

  // Pauses 0.3 s after each control, so that a window opened or closed by one tap has time to
  // change before the next. The order in the list is the order of the taps.
  void Tap(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      driver.Tap(control);
      driver.Seconds(0.3);
    }
  }
  /// Records a play that the server has not heard of.
  static void Play(int score) {
    KelmoMelodyPlayScored::Result result;
    result.Name = "yoiyami";
    result.Score = score;
    // The value returned by the best-score record is handed to the ranking record, so SetHiScore
    // has to run first. The result sets no difficulty; Best finds the score under Easy, so that
    // must be the default.
    const auto played = UserInformation::HiScoreProperty().SetHiScore(result).played;
    UserInformation::RankingProperty().SetUpdateRankingScore("yoiyami", MelodyDifficulty::Easy, played,
                                                             AbsoluteTimer::GetCurrentUnixTime());
  }
  static int Best() {
    return UserInformation::HiScoreProperty().GetHiScore("yoiyami", MelodyDifficulty::Easy)[ScoreItem::Score];
  }
  // The transfer code kept in the profile on the device. It is an empty string when none is held.
  static std::string HeldCode() { return UserInformation::Property()._passCode; }
  // Returns with the code window still open, since the reissue control belongs to it. Callers can
  // therefore tap the copy, reissue or close control straight away.
  void IssueCode() {
    Open(GameOptionV6);
    Tap({"引き継ぎコード発行", "はい", "ＯＫ"});
    driver.WaitControl("再発行");
  }
};

TEST_F(OptionScenes, SettingsApplyAtOnceAndSurviveARestart) {
  Open(GameOptionV6);
  Tap({"BGM音量.Left", "BGM音量.Left", "効果音音量.Left", "演出レベル.Right", "タップ演出 (メニュー).Off"});
  // The effect volume has just gone down one step from 10 to 9, so the latest sound must have
  // played at 9 / 10 = 0.9 without leaving the screen.
  EXPECT_FLOAT_EQ(Audio::Instance().History().back().volume, 0.9f);
  Tap({"もどる"});
  Relaunch();
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  // Two steps down take the music from 10 to 8, one step takes the effects from 10 to 9, and one
  // step right takes the level from 0 to 1.
  EXPECT_EQ(std::tie(setting._bgmVolume, setting._seVolume, setting._level), std::tuple(8, 9, 1));
  EXPECT_FALSE(UserInformation::Property()._isMenuTapEffect);
}

TEST_F(OptionScenes, ThePushSettingChangesTheTopicsAtOnce) {
  // A reference, so the checks below see the service's own list after each tap.
  auto& topics = App::Get<platform::PushService>().topics;
  topics = {"AllUser", "Android"};  // as the start-up left them
  Open(GameOptionV6);
  // The push setting lies further down the list. The drag moves it into reach, and two seconds let
  // the scrolling come to rest before the tap.
  driver.Drag({200, 560}, {200, 150});
  driver.Seconds(2);
  Tap({"プッシュ通知.Off"});
  EXPECT_THAT(topics, IsEmpty());
  Tap({"プッシュ通知.On"});
  EXPECT_THAT(topics, ElementsAre("AllUser", "Android"));
}

TEST_F(OptionScenes, SettingsAreSavedWhicheverWayThePlayerLeavesButOnlyClosingTakesTheLevel) {
  Open(GameOptionV6);
  // Leaves through the description page instead of the back button. The volume step is kept, but
  // the level stays 0, whereas the back button in the first test stores it as 1.
  Tap({"効果音音量.Left", "演出レベル.Right", "ゲームの説明"});
  driver.WaitScene(GameDescriptionV6);
  Relaunch();
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  EXPECT_EQ(std::tie(setting._seVolume, setting._level), std::tuple(9, 0));
}

TEST_F(OptionScenes, TheOutputModeChangesOnlyByQuittingAndTheScrollComesBack) {
  Open(GameOptionV6);
  driver.Drag({200, 560}, {200, 150});
  driver.Seconds(2);
  // Switching the mode asks to quit first. Cancelling must leave the setting on, which the next
  // line checks.
  Tap({"低遅延の発音.Off", "キャンセル", "データ管理"});
  EXPECT_TRUE(UserInformation::MelodyPlaySettingProperty()._isSonicSync);
  driver.WaitScene(DataHandling);
  // The switch is tapped without a new drag, so this works only if the list returns to the
  // position it had before the data screen was opened.
  Tap({"もどる", "低遅延の発音.Off"});
  // Goes straight to the driver, without the pause that Tap adds, because this answer makes the
  // game quit.
  driver.Tap("ＯＫ");
  EXPECT_TRUE(driver.HasQuit());
  Relaunch();
  EXPECT_FALSE(UserInformation::MelodyPlaySettingProperty()._isSonicSync);
}

TEST_F(OptionScenes, AfterTheServiceOnlyTheLocalDoorsRemain) {
  // An end date in the past puts the game after its service. It is set before the screen opens, so
  // the screen is built with it.
  platform::Settings::Current().serviceEnd = "20200101000000";
  Open(GameOptionV6);
  for (const char* door : {"ケルモ番", "タイミング調整", "タイトルへ"}) EXPECT_TRUE(driver.CanTap(door)) << door;
  for (const char* door : {"ゲームの説明", "なまえ変更", "データ管理", "アカウント削除"})
    EXPECT_FALSE(driver.CanTap(door)) << door;
}

TEST_F(OptionScenes, ACodeIsIssuedAfterTheScoresAndCopied) {
  Play(1000);
  IssueCode();
  // The play was unknown to the server, so this holds only if the scores were registered while the
  // code was being issued.
  EXPECT_TRUE(UserInformation::RankingProperty().IsRegisterHighScore());
  Tap({"コピー"});
  // The copied text is the player's number, a line break and twelve upper-case hexadecimal digits.
  // The take-over screen asks for the two parts separately.
  EXPECT_THAT(platform::Clipboard::Current().Text(),
              testing::MatchesRegex(UserInformation::KelmoNumber() + "\n[0-9A-F]{12}"));
}

TEST_F(OptionScenes, AFailedBulkRegistrationStillIssuesTheCode) {
  Play(1000);
  // Refuses the registration of the scores but not the code request that follows. The code must
  // still appear, and the scores stay marked as unregistered.
  driver.Server().Inject({.target = "register_high_scores", .code = 600});
  IssueCode();
  EXPECT_FALSE(UserInformation::RankingProperty().IsRegisterHighScore());
}

TEST_F(OptionScenes, AFailedReissueNeverLeavesACodeThatDoesNotWork) {
  IssueCode();
  const std::string code = HeldCode();
  // The server has answered with a refusal, so the earlier code still stands and must be kept.
  driver.Server().Inject({.target = "take_over_setting", .code = 300});
  Tap({"再発行", "はい"});
  driver.WaitText("引き継ぎコードの発行に失敗しました。");
  EXPECT_EQ(HeldCode(), code);

  driver.SetNetwork(false);
  Tap({"ＯＫ", "再発行", "はい", "とじる"});
  EXPECT_EQ(HeldCode(), code);

  driver.SetNetwork(true);
  // Two answers are queued: the first attempt fails with status 500 and offers a retry, and the
  // retry is then refused. The held code must survive both.
  driver.Server().Inject({.target = "take_over_setting", .status = 500});
  driver.Server().Inject({.target = "take_over_setting", .code = 300});
  Tap({"再発行", "はい", "リトライ"});
  driver.WaitText("引き継ぎコードの発行に失敗しました。");
  EXPECT_EQ(HeldCode(), code);
  // Until here the code was read from memory; the relaunch shows that the stored copy was kept as
  // well.
  Relaunch();
  EXPECT_EQ(HeldCode(), code);

  Open(GameOptionV6);
  Tap({"引き継ぎコード発行", "ＯＫ"});
  driver.WaitText(code);
  // A cut answer leaves it unknown whether the server has already replaced the code. The held one
  // may be dead, so it must be gone after the relaunch, even though the player never finished the
  // retry.
  driver.Server().Inject({.target = "take_over_setting", .count = 9, .cut = true});
  Tap({"再発行", "はい"});
  driver.WaitControl("リトライ");
  Relaunch();
  EXPECT_EQ(HeldCode(), "");
}

TEST_F(OptionScenes, AHeldCodeIsShownAgainUnlessTheServerHasForgottenIt) {
  IssueCode();
  const std::string code = HeldCode();
  Tap({"とじる", "引き継ぎコード発行", "ＯＫ"});
  driver.WaitText(code);

  // A successful answer with timestamp 0 means that the server holds no code. The device then
  // drops its own and offers a first issue instead of showing the old one.
  driver.Server().Inject({.target = "take_over_setting", .body = R"({"code":"0","entry":{"timestamp":"0"}})"});
  Tap({"とじる", "引き継ぎコード発行"});
  driver.WaitText("引き継ぎコードを発行します。");
  EXPECT_EQ(HeldCode(), "");
}

TEST_F(OptionScenes, ResetScoresComeBackFromTheServer) {
  Play(123450);
  Open(DataHandling);
  Tap({"スコアのリセット", "はい"});
  // The first yes leads to a second question. Escape at that point must leave the score untouched;
  // the next attempt confirms both.
  driver.Key("Escape");
  EXPECT_EQ(Best(), 123450);
  Tap({"スコアのリセット", "はい", "はい", "ＯＫ"});
  EXPECT_EQ(Best(), 0);
  Tap({"ハイスコアの復元", "はい"});
  driver.WaitText("スコア復元が完了しました。");
  // The score was first recorded on the device alone, so it must have reached the server before
  // the reset for the restore to bring it back.
  EXPECT_EQ(Best(), 123450);
}

TEST_F(OptionScenes, SongsAreFetchedAgainOrDeletedWithoutTheirScores) {
  Play(500);
  InstallSong("kingyo");
  UserInformation::DownloadMelodyProperty().SetDownloadRecord("kingyo", false);
  Open(DataHandling);
  Tap({"楽曲データの更新", "はい"});
  driver.WaitText("楽曲データを更新しました。");
  EXPECT_THAT(driver.Requests(), Contains("/songs/kingyo.cpk"));
  // Lets the message settle before the tap at a point of the screen that dismisses it; the delete
  // button is reached after that.
  driver.Seconds(0.3);
  driver.TapAt({568, 320});

  Tap({"楽曲データの削除", "はい", "ＯＫ"});
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK("kingyo"));
  EXPECT_EQ(Best(), 500);
}

TEST_F(OptionScenes, OnlyTheQuestionsPageStaysInItsWindow) {
  const std::string page = engine::WebView::BuiltInUrl("Html/apk/infoQA.html");
  // Loads an address in the open web view, as if the player had followed a link on the page.
  const auto follow = [](const std::string& url) { App::Root().GetInChildren<engine::WebView>()->Load(url); };
  Open(GameOptionV6);
  Tap({"よくある質問"});
  driver.WaitControl("Close");
  // An anchor on the same page counts as staying, so no question about leaving may appear.
  follow(page + "#top");
  driver.Seconds(0.5);
  EXPECT_FALSE(driver.CanTap("いいえ"));
  // The page's address occurs here only inside the query of another site. A check that merely
  // searched for it would let this through; the question must appear, and answering no keeps the
  // window open.
  follow("https://example.com/?" + page);
  Tap({"いいえ", "Close"});
  driver.WaitControl("もどる", 2);
}

TEST_F(OptionScenes, TheTutorialCanBeClosedAtOnceAndTheQuestionsLeadToThisGamesList) {
  Open(GameDescriptionV6);
  driver.Tap("チュートリアル");
  driver.Seconds(0.1);
  EXPECT_TRUE(driver.CanTap("Close")) << "pictures need no loading";
  Tap({"Close", "演奏のしかた", "よくある質問", "はい"});
  EXPECT_THAT(platform::Browser::Current().Opened().back(),
              testing::StartsWith(platform::Settings::Current().addresses.faq + "182?"));
}

TEST_F(OptionScenes, TheLicencePageIsKeptForReadingOffline) {
  Open(GameDescriptionV6);
  driver.SetNetwork(false);
  Tap({"演奏のしかた", "ライセンス"});
  driver.WaitText("サイトに接続できませんでした。");
  // The online round comes first because it stores the page that the offline round then reads.
  // Each round first closes the window left by the one before, which in the first round is the
  // error message.
  for (const bool isOnline : {true, false}) {
    driver.SetNetwork(isOnline);
    Tap({"とじる", "ライセンス"});
    driver.WaitText("FreeType");
  }
  Tap({"とじる", "Close"});
  driver.WaitControl("もどる", 2);
}

}  // namespace
}  // namespace KELMO_APP
