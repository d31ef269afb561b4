/*
 * Drives the first screens up to song selection or name entry, and checks what the device and the
 * server hold afterwards. GameTest has already signed a player in when a test body starts. Launch
 * then restarts into the real start-up screens, while Relaunch signs in behind a stub and serves
 * to show that something was saved. Answers are injected into the local server before the step
 * that uses them, and a bare call to driver.Requests() empties the log, so that a later check sees
 * just what came after it.
 */
#include <fstream>

#include "content/folders/download_content_constant.h"
#include "framework/input/back_key.h"
#include "network/api/account/account_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "tests/startup/start_up_fixture.h"

namespace KELMO_APP {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* Song = "neon";

bool HasSong() { return std::filesystem::exists(DownloadContentConstant::GetDownloadContentPath(Song)); }

auto EasyRecord(const std::string& song) {
  return UserInformation::HiScoreProperty().GetHiScore(song, MelodyDifficulty::Easy);
}

using Launching = StartUpTest;

TEST_F(Launching, WithoutTheServerOrANetworkTheSongsStay) {
  InstallSong(Song);
  driver.Server().Inject({.count = 99, .cut = true});
  Launch();
  driver.WaitText("通信エラーが発生しました");

  // The first half had a server that fails, this one has no network at all. The title still leads
  // on to song selection, and the song must have survived both launches.
  driver.SetNetwork(false);
  Launch();
  GoToTitle(false);
  driver.Tap("Screen");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_TRUE(HasSong());
}

TEST_F(Launching, OnceTheServiceHasEndedSongsGoAndTheTitleLeadsToTheNextApp) {
  InstallSong(Song);
  driver.Server().MoveClock(std::chrono::years(100));
  Launch();
  GoToTitle(false);
  EXPECT_FALSE(HasSong());
  EXPECT_FALSE(driver.CanTap("データ引き継ぎ"));
  driver.Tap("新しいアプリへ");
  Acknowledge("ZANTHORIC", "はい");
  EXPECT_THAT(platform::Browser::Current().Opened(), testing::ElementsAre(testing::HasSubstr("successor")));

  driver.Requests();
  driver.Tap("Screen");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_THAT(driver.Requests(), testing::IsEmpty());
}

TEST_F(Launching, ADamagedSaveGoesStraightToTheTakeOverNote) {
  // Without this, the backup could stand in for the damaged file.
  SaveData::Instance().DeleteBackup();
  std::ofstream(SaveData::SaveFilePath()) << "damaged";
  Launch();
  driver.Tap("引き継ぎデータから復元");
  driver.WaitScene(SceneCategory::Title);
  EXPECT_TRUE(driver.HasText("引き継がれません"));
}

TEST_F(Launching, APictureNoticeIsReportedOnceAndItsPrizeIsSaved) {
  // With a bonus waiting, the title asks for none and would have nothing else to save.
  auto& bonus = UserInformation::LoginBonusSaveProperty();
  bonus._isLoginBonusDisplay = bonus._isStartBonusDisplay = true;
  SaveData::Instance().Save();
  driver.Server().Inject(
      {.target = "read_notices",
       .body = R"({"code":"0","entry":{"infos":[{"info_id":1,"prizes":[{"pid":7,"ptype":1,"prize_title":"x"}]}]}})"});
  Launch();
  driver.Tap("Screen");
  const Vec2 middle{568, 320};
  driver.WaitControl("NoticePicture");
  driver.Requests();
  driver.TapAt(middle);
  // Follows the first tap without a wait, to check that a quick double tap reports the notice
  // once.
  driver.TapAt(middle);
  driver.WaitScene(SceneCategory::Title);
  EXPECT_EQ(std::ranges::count(driver.Requests(), "read_notices"), 1);

  Relaunch();
  EXPECT_TRUE(UserInformation::ReadAccessProperty().HasPrize());
}

TEST_F(Launching, TheOlderAppsPlayerIsBroughtOverAndNotRegisteredAgain) {
  // Key and number are copied before BecomeNewPlayer discards the user data, to compare them with
  // what the older app's store brings back.
  const std::string key = User()._userKey;
  const std::string number = UserInformation::KelmoNumber();
  std::string record = Song;
  // Builds "neon,64,64,..." with 70 number fields, so the option reads 64 whichever field it is
  // taken from.
  for (int field = 1; field <= 70; ++field) record += ",64";
  BecomeNewPlayer();
  platform::LegacyStore::Current() = {.option = {{.userKey = key, .seVolume = 3}}, .recordData = record};
  GoToTitle();
  driver.Requests();
  driver.Tap("Screen");
  driver.WaitControl("利用規約に同意する");
  EXPECT_THAT(driver.Requests(), Not(Contains("user_register")));

  // Another launch shows that the values were saved. The option stays 64 here, whereas the next
  // test sees 0x40, the same number, become 0x100: imported records do not go through that
  // conversion.
  Launch();
  driver.WaitScene(SceneCategory::StartUp);
  EXPECT_EQ(User()._userKey, key);
  EXPECT_EQ(UserInformation::KelmoNumber(), number);
  EXPECT_EQ(UserInformation::MelodyPlaySettingProperty()._seVolume, 3);
  EXPECT_EQ(EasyRecord(Song)[ScoreItem::Option], 64);
}

TEST_F(Launching, TheScoresOfAnEarlierVersionAreConvertedOnce) {
  UserInformation::HiScoreProperty().SetHiScore({.Name = Song, .Options = 0x40, .Score = 10});
  // Registration at sign-in sets this flag, so it has to be cleared and saved for the conversion
  // to run.
  User()._isScoreMergerd = false;
  SaveData::Instance().Save();
  // The first launch turns 0x40 into 0x100, and the second must leave 0x100 as it is.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    driver.WaitScene(SceneCategory::StartUp);
    EXPECT_EQ(EasyRecord(Song)[ScoreItem::Option], 0x100);
  }
  EXPECT_TRUE(User()._isScoreMergerd);
}

using Title = StartUpTest;

TEST_F(Title, TheBackKeyAsksWhetherToQuit) {
  Open(SceneCategory::Title);
  // Escape both opens and dismisses the dialog; the second round shows that it can be opened again
  // afterwards.
  for (int round = 0; round < 2; ++round) {
    driver.Key("Escape");
    driver.WaitText("終了しますか");
    driver.Seconds(0.3);
    driver.Key("Escape");
    driver.WaitTextGone("終了しますか");
    driver.Seconds(0.1);
  }
}

TEST_F(Title, ConsentCanBeGivenAfterItOpenedBehindADialog) {
  BecomeNewPlayer();
  GoToTitle();
  driver.Tap("Screen");
  AcceptTerms();
  // Called directly instead of by key, so that the quit dialog is in the way when the consent
  // dialog opens. "いいえ" dismisses the former, and the latter must still take the tap that follows.
  UI::ApplicationQuitConfirmation::OnApplicationQuitConfirmation();
  driver.WaitText("プライバシーの確認");
  driver.Tap("いいえ");
  driver.Tap("同意する");
  driver.WaitScene(SceneCategory::MakeUser);
}

TEST_F(Title, ARefusedRegistrationStoresNothingAndClosedTermsAreNotAccepted) {
  BecomeNewPlayer();
  SkipConsent();
  GoToTitle();
  driver.Server().Inject({.target = "user_register", .code = 300});
  driver.Tap("Screen");
  driver.WaitControl("利用規約に同意する");
  // The registration was refused with code 300, and a refused player must not leave a save file.
  EXPECT_FALSE(std::filesystem::exists(SaveData::SaveFilePath()));
  EXPECT_FALSE(driver.CanTap("はじめる"));

  // Ticks the consent but closes the terms. When they open again the start button must be out of
  // reach, although the second attempt at registering has gone through by then.
  driver.Tap("利用規約に同意する");
  driver.Tap("Close");
  driver.Tap("Screen");
  driver.WaitControl("利用規約");
  EXPECT_TRUE(User().IsUserKeyExist());
  EXPECT_FALSE(driver.CanTap("はじめる"));

  driver.Tap("利用規約");
  Acknowledge("このゲームは無料", "とじる");
  AcceptTerms();
  driver.WaitScene(SceneCategory::MakeUser);
}

struct TakeOver : StartUpTest {
  static constexpr int Score = 123450;

  /// Leaves an account with a score and a code on the server, and stands at the input dialog as another player.
  TakeOver() {
    auto& connecter = NetworkConnecter::Instance();
    UserInformation::HiScoreProperty().SetHiScore({.Name = Song, .Score = Score});
    const TakeOverSettingRequest issue(true);
    // Number and code are kept here because Discard removes the account from the device below,
    // while the server still knows it.
    number = UserInformation::KelmoNumber();
    code = issue.PassCode();
    connecter.RequestOrder(issue)
        .RequestOrder(NicknameChangeRequest("たぬき"))
        .RequestOrder(
            RegisterHighScoresRequest(UserInformation::HiScoreProperty().GetRegisterHighScoreParameters().parameters));
    driver.Await(connecter.Connecting());

    UserInformation::Instance().Discard();
    Relaunch();
    StubWhatFollows();
    // Sign-in has registered a fresh player by now. The score of 10 for "local" tells that
    // player's own records from those taken over.
    UserInformation::HiScoreProperty().SetHiScore({.Name = "local", .Score = 10});
    Open(SceneCategory::Title);
    driver.Tap("データ引き継ぎ");
    driver.WaitText("引き継がれません");
    driver.Seconds(0.5);
    driver.Key("Escape");
  }

  // Typing adds to what the field already holds, so a text can be entered in parts.
  void Enter(const std::string& field, const std::string& text) {
    driver.Tap(field);
    driver.Type(text);
  }
  static int ScoreOf(const std::string& song) { return EasyRecord(song)[ScoreItem::Score]; }

  std::string number;
  std::string code;
};

TEST_F(TakeOver, BringsTheNameNumberAndScoresAndAsksForTheTermsAgain) {
  Enter("ケルモ番", number);
  Enter("引き継ぎコード", code);
  driver.Tap("ＯＫ");
  Acknowledge("データ引き継ぎが完了しました。");
  driver.Tap("Screen");
  driver.WaitControl("利用規約に同意する");

  Relaunch();
  EXPECT_EQ(User()._userName, "たぬき");
  EXPECT_EQ(UserInformation::KelmoNumber(), number);
  EXPECT_EQ(ScoreOf(Song), Score);
  // The scores are replaced, not merged: "local" falls from 10 to 0.
  EXPECT_EQ(ScoreOf("local"), 0);
}

TEST_F(TakeOver, ScoresThatCannotBeStoredDoNotMakeItAFailure) {
  // Does nothing until the score 123450 is in memory, then fails a single storage access as a full
  // disk would. The order of the two conditions matters: std::exchange marks the failure as used
  // up, so it must not run before the score matches.
  platform::Storage::Current().SetFaultHook([hasFailed = false](auto, const auto&) mutable {
    if (ScoreOf(Song) != Score || std::exchange(hasFailed, true)) return;
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
  });
  Enter("ケルモ番", number);
  Enter("引き継ぎコード", code);
  driver.Tap("ＯＫ");
  Acknowledge("ハイスコア以外のデータ引き継ぎが完了しました");
  EXPECT_FALSE(driver.HasText("できませんでした"));

  Relaunch();
  EXPECT_EQ(UserInformation::KelmoNumber(), number);
}

TEST_F(TakeOver, AFailureChangesNothingAndOldScoresAreSaidToBeLeftBehind) {
  const std::string ownKey = User()._userKey;
  // Presses ＯＫ with the fields as they stand. Neither the key nor the scores may change, and the
  // scores must not even be requested.
  const auto expectFailure = [&](const char* message) {
    driver.Requests();
    driver.Tap("ＯＫ");
    Acknowledge(message);
    EXPECT_THAT(driver.Requests(), Not(Contains("high_scores")));
    EXPECT_EQ(User()._userKey, ownKey);
    EXPECT_EQ(ScoreOf("local"), 10);
  };
  const auto answerWith = [&](const EncryptedEntry& entry) {
    driver.Server().Inject(
        {.target = "take_over_execution", .body = fmt::format(R"({{"code":"0","entry":{}}})", Json::Write(entry))});
  };

  // Both fields are still empty at this point.
  expectFailure("正しく入力されているか");
  Enter("ケルモ番", number);
  Enter("引き継ぎコード", code.substr(0, 11));
  expectFailure("正しく入力されているか");
  // Completes the code in the same field: the first 11 characters were refused alone, and the rest
  // is appended to them.
  Enter("引き継ぎコード", code.substr(11));

  driver.Server().Inject({.target = "take_over_execution", .code = 330});
  expectFailure("有効期限が過ぎています。");
  // First comes an entry encrypted under another key, then one that decrypts but carries an empty
  // user key. Both must end in the same message as a mistyped code.
  answerWith(AES256CBC::Encrypt(AES256CBC::Key::TakeOverEncrypted, "under the wrong key"));
  expectFailure("正しく入力されているか");
  answerWith(AES256CBC::Encrypt(AES256CBC::Key::TakeOverDecrypted, R"({"x_kelmo_user_key":""})"));
  expectFailure("正しく入力されているか");

  // Now the take-over itself succeeds and just the scores are refused, so the number becomes that
  // of the old account while the message excepts the scores.
  driver.Server().Inject({.target = "high_scores", .code = 300});
  driver.Tap("ＯＫ");
  Acknowledge("ハイスコア以外のデータ引き継ぎが完了しました");
  EXPECT_EQ(UserInformation::KelmoNumber(), number);
}

}  // namespace
}  // namespace KELMO_APP
