/*
 * Plays the stamp card through the game's own screens, from earning stamps to downloading,
 * expiring and restoring a reward song. Stamps are earned by sending requests through
 * NetworkConnecter; the screens are then worked by tapping texts and waiting for scenes. Saved
 * state in UserInformation and SaveStampRecord carries over from one entry to the next, and
 * Relaunch checks what outlives the running game. Preparation has to come before the scene change,
 * and network faults have to be set up before the tap that meets them.
 */
#include "content/song/melody_cpk_checker.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/adverts/admob_reader.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/services/remote_config_service.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using platform::AdvertOutcome;

constexpr const char* Reward = "tourou";
constexpr const char* RewardTitle = "灯籠流しの舟歌";

struct SelectStamps : GameTest {
  SelectStamps() { AdmobReader::Instance(); }

  /// As a player who has been here before, and has logged in today.
  void BeginEntering(bool offersBonus = false) {
    // Only the enabled flag varies; the percentage is 100 whether or not the bonus is offered.
    App::Get<platform::RemoteConfigService>().overrides = {{"ad_reward_bonus_enabled", offersBonus},
                                                           {"ad_reward_bonus_stamp_percentage", 100}};
    UserInformation::Instance().SetUpdateCheck(AbsoluteTimer::GetCurrentTime());
    UserInformation::Property()._isNewApplicationDialog = UserInformation::Property()._isFirstMelodySelectScene = true;
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  }
  void Enter(bool offersBonus = false) {
    // BeginEntering is separate because it does not wait: a test that has to close a dialog on the
    // way calls it directly.
    BeginEntering(offersBonus);
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
  void EarnStamps(int count) {
    auto& connecter = NetworkConnecter::Instance();
    for (int i = 0; i < count; ++i) connecter.RequestOrder(GetMelodyPlayStampRequest(1, false));
    // Queued after the play requests, so that the card it brings back already holds their stamps.
    connecter.RequestOrder(GetStampCardRequest(OfflineStatus::Permission), GetStampCardResponse::OnSuccess);
    driver.Await(connecter.Connecting());
  }
  void TakeReward() {
    // Five stamps fill the first page, which is what makes the reward button appear.
    EarnStamps(5);
    Enter();
    driver.Tap("特典ゲット");
    driver.WaitScene(SceneCategory::StampMelodyListV6);
    driver.Tap("Download");
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
  void Restore() {
    driver.Tap("データ更新");
    driver.Tap("はい");
  }
  static bool HasReward() {
    // Both halves matter: the saved list must name the song and its file must be usable.
    return UserInformation::StampMelodyProperty().IsStampMelodyId(Reward) && MelodyCPKChecker::IsEnabledCPK(Reward);
  }
};

TEST_F(SelectStamps, ARewardIsListedWithItsDaysLeftAndNamedWhenTheyHaveRunOut) {
  TakeReward();
  EXPECT_TRUE(HasReward());
  EXPECT_TRUE(driver.CanTap("スタンプ"));
  EXPECT_THAT(driver.Texts(), testing::IsSupersetOf({RewardTitle, "あと", "31"}));  // Today counts too.

  // The list showed 31 days including today, so 32 days on the reward has run out.
  driver.Server().MoveClock(std::chrono::days(32));
  Relaunch();
  Enter(true);
  driver.WaitText("使用期間が終了しました");
  driver.WaitControl("ＯＫ");
  EXPECT_TRUE(driver.HasText(RewardTitle));
  // The bonus is on offer too, but it has to wait until the notice about the expired song is
  // closed.
  EXPECT_FALSE(driver.HasText("ボーナススタンプ"));
  driver.Tap("ＯＫ");
  driver.WaitText("ボーナススタンプ");
  // Expiry must remove both the file and the saved entry; either one left over fails this.
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK(Reward) || UserInformation::StampMelodyProperty().HasStampMelody());
}

TEST_F(SelectStamps, ALostRewardIsRestoredAndAFailedAttemptFreesTheScreen) {
  TakeReward();
  driver.Tap("スタンプ");
  // Nothing has been lost yet, so this first attempt finds no song to bring back.
  Restore();
  driver.WaitText("楽曲情報がありませんでした。");
  driver.Tap("ＯＫ");

  // Forgetting the song locally gives the next attempts something to restore.
  UserInformation::StampMelodyProperty().DiscardIfNeeded(Reward);
  driver.Server().Inject({.target = "stamp_song_address", .code = 302});
  Restore();
  driver.WaitText("有効期限が切れています。");
  driver.Tap("ＯＫ");

  // The connection goes between the list and the song's address.
  Restore();
  // Cutting the network any earlier would fail the request for the list instead of the one for the
  // address.
  driver.WaitUntil([] { return !NetworkConnecter::Instance().IsConnecting(); }, "the list");
  driver.SetNetwork(false);
  driver.WaitText("楽曲をダウンロードできませんでした。");
  driver.Tap("とじる");
  driver.SetNetwork(true);
  EXPECT_FALSE(HasReward());

  Restore();
  // The game is relaunched as soon as the reload begins, so the restored song must already be
  // saved by then.
  driver.WaitUntil([] { return RootManager::Instance().IsLoadingScreenUp(); }, "the reload");
  Relaunch();
  EXPECT_TRUE(HasReward());
}

TEST_F(SelectStamps, TheStartBonusCountsADeclineOrGivesAStampThatCanFillThePage) {
  auto& adverts = App::Get<platform::AdvertService>();
  const auto& record = SaveStampRecord::Property();
  // Four stamps leave one place free on the page of five, which the bonus fills further down.
  EarnStamps(4);
  Enter(true);
  // The outcome is chosen before the tap, because the tap is what starts the advert.
  adverts.nextOutcome = AdvertOutcome::Skipped;
  driver.Tap("動画を見る");
  driver.WaitControl("スタンプ");
  EXPECT_EQ(std::tie(record._noSelectNumberBonus, record._isAdUnreadBonus), std::tuple(1, false));

  Enter(true);
  adverts.nextOutcome = AdvertOutcome::Finished;
  driver.Tap("動画を見る");
  driver.WaitText("カードクリア！");
  driver.Tap("とじる");
  driver.WaitControl("特典ゲット");

  Enter(true);
  // An absence cannot be waited for, so the dialog gets a second in which it could have appeared.
  driver.Seconds(1);
  EXPECT_FALSE(driver.HasText("ボーナススタンプ"));
}

TEST_F(SelectStamps, TheFooterLeadsToTheHelpPageAndTheAuditions) {
  Enter();
  driver.Tap("スタンプ");
  driver.Tap("スタンプとは");
  driver.WaitText("スタンプのもらいかた");
  // Dragging 400 to the left turns the help page, and the Close control is expected only after
  // that.
  driver.Drag({750, 300}, {350, 300});
  driver.WaitControl("Close");
  driver.Key("Escape");
  driver.WaitControl("NextCard");
  EXPECT_TRUE(driver.HasText("1まいめ"));

  driver.Tap("特典曲を試聴");
  driver.WaitScene(SceneCategory::StampMelodyListV6);
  // No stamps were earned here, so the songs can be heard but not downloaded.
  EXPECT_FALSE(driver.CanTap("Download"));
}

TEST_F(SelectStamps, APlayFinishedOfflineIsSentOnceAndTheButtonRemembersTheCard) {
  EarnStamps(5);
  Enter();
  InstallSong("ponpoko");
  driver.SetNetwork(false);
  // The result scene is opened directly while offline, so its score has to be kept for later.
  Open(SceneCategory::MelodyPlayResult,
       {Scene::MelodyPlayResult::ResultScoreParameter{.Name = "ponpoko", .Score = 1230}});
  Relaunch();
  BeginEntering();
  driver.Tap("とじる");
  // The button still offers the reward without a network, from what was remembered of the card;
  // only opening it fails.
  driver.Tap("特典ゲット");
  driver.WaitText("スタンプカード情報を取得できませんでした。");
  driver.Tap("とじる");

  driver.SetNetwork(true);
  Enter();
  // A second launch and entry would send the score again if it were still marked as waiting.
  Relaunch();
  Enter();
  EXPECT_EQ(std::ranges::count(driver.Requests(), "register_score"), 1);
}

}  // namespace
}  // namespace KELMO_APP
