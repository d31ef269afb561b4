/*
 * Drives rewarded and interstitial adverts through the reader and a service whose outcomes the
 * tests choose, advancing the game frame by frame. Each test picks an outcome or failing units,
 * shows an advert, leaves it by a tap, the back key or a timeout, and then reads the reader's
 * flags. The tests that load an interstitial themselves call DestroyAd first, so that the load
 * they watch is their own.
 */
#include "data/user/user_information.h"
#include "engine/audio/audio.h"
#include "network/adverts/admob_reader.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "tests/network/network_fixture.h"

namespace KELMO_APP {
namespace {

using platform::AdvertOutcome;

class Adverts : public NetworkFixture {
 protected:
  AdmobReader& adverts = AdmobReader::Instance();
  platform::AdvertService& service = App::Get<platform::AdvertService>();
  const platform::Settings::Adverts& units = platform::Settings::Current().adverts;
};

TEST_F(Adverts, OnlyAFinishedOneRewardsAndTheNextLoadKeepsThat) {
  const std::pair<Action, bool> showings[] = {
      {[this] { Tap("最後まで見る"); }, true},
      {[this] { Tap("スキップ"); }, false},
      {[this] { Tap("最後まで見る"); }, true},
      {[this] { PressBackKey(); }, false},
  };
  // One reader serves all four showings, with rewarded and unrewarded ones in turn, so a flag left
  // over from the showing before would be caught.
  for (const auto& [leave, isRewarded] : showings) {
    int closes = 0;
    adverts.ShowReward({}, [&] { ++closes; });
    Frames(8 * 60);
    // After 480 frames the advert is still up. From the second round on, this also shows that
    // ShowReward cleared the flags of the round before.
    EXPECT_FALSE(adverts.IsRewardClose() || adverts.IsRewardGet());
    leave();

    EXPECT_TRUE(IsInputFree());
    // The next advert is already loaded here, so the reward check below runs after that load and
    // would fail if loading reset the flag.
    EXPECT_TRUE(adverts.IsRewardClose() && adverts.IsLoadedReward());
    EXPECT_EQ(adverts.IsRewardGet(), isRewarded);
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(Adverts, SoundStandsStillUnderOneEvenAfterASpellInTheBackground) {
  Audio::Instance().AddCueSheet("tone", "Cri/Tone/tone_00.acb");
  CuePlayer player("tone", "don");
  player.SetLoop(true);
  const Playback music = player.Play();

  adverts.ShowReward();
  Frames(5);
  const double position = music.PositionMs();
  // Resuming the app could start the music again under the advert. The 60 frames that follow would
  // let the position move, and it is compared exactly.
  app->SetPaused(true);
  app->SetPaused(false);
  Frames(60);
  EXPECT_EQ(music.PositionMs(), position);

  Tap("スキップ");
  Frames(5);
  EXPECT_GT(music.PositionMs(), position);
}

TEST_F(Adverts, OneThatNeverOpensEndsByTheWatchdogAndIsLoadedAgain) {
  service.nextOutcome = AdvertOutcome::NeverOpens;
  int closes = 0;
  adverts.ShowReward({}, [&] { ++closes; });
  // The dialog must not be up after 360 frames; WaitDialog then carries on until it is.
  Frames(6 * 60);
  EXPECT_FALSE(drive::IsTextVisible("広告の読み込みに失敗しました"));
  WaitDialog("広告の読み込みに失敗しました");
  EXPECT_FALSE(adverts.IsRewardClose());
  Tap("ＯＫ");
  EXPECT_TRUE(adverts.IsRewardClose());
  EXPECT_FALSE(adverts.IsRewardGet() || adverts.IsLoadedReward());

  adverts.ErrorAdRewardMeasures();
  Frames(2);
  EXPECT_EQ(closes, 1) << "it is what gives a screen its music back";
  EXPECT_TRUE(adverts.IsLoadedReward());
  EXPECT_FALSE(UserInformation::AdvertisementProperty().IsAdRewardOpenError);
}

TEST_F(Adverts, AFailedLoadIsTriedAgainAtTheSixthCheckForAStamp) {
  EXPECT_FALSE(adverts.IsReadyAdvertisementReward()) << "there is no card to stamp";
  Connecter().RequestOrder(GetStampCardRequest(OfflineStatus::Permission), GetStampCardResponse::OnSuccess);
  RunQueue();
  EXPECT_TRUE(adverts.IsReadyAdvertisementReward());

  // The outcome makes the showing fail, and the failing unit makes the load that follows it fail
  // too, which leaves nothing ready.
  service.failingUnits = {units.rewardedUnit};
  service.nextOutcome = AdvertOutcome::FailsToShow;
  adverts.ShowReward();
  Frames(10);
  EXPECT_TRUE(adverts.IsRewardClose());
  service.failingUnits.clear();
  // All six checks answer false, but the sixth starts a load that the two frames after it
  // complete, so the seventh answers true.
  for (int check = 0; check < 6; ++check) {
    EXPECT_FALSE(adverts.IsReadyAdvertisementReward());
    Frames(2);
  }
  EXPECT_TRUE(adverts.IsReadyAdvertisementReward());
}

TEST_F(Adverts, AnInterstitialComesFromTheFirstSourceThatLoaded) {
  adverts.DestroyAd();
  // Just this unit fails, so the advert shown must come from directInterstitialUnit.
  service.failingUnits = {units.interstitialUnit};
  adverts.LoadInterstitial();
  EXPECT_TRUE(adverts.IsInterstitialLoading());
  Frames(3);
  ASSERT_TRUE(adverts.IsReadyAdvertisementInterstitial() && !adverts.IsInterstitialLoading());

  adverts.ShowInterstitial();
  Tap("広告をとじる");
  EXPECT_EQ(service.lastShown->unitId, units.directInterstitialUnit);
  EXPECT_TRUE(adverts.IsInterstitialClose());
  EXPECT_FALSE(adverts.IsReadyAdvertisementInterstitial());
  adverts.LoadInterstitial();
  EXPECT_FALSE(adverts.IsInterstitialClose());
}

TEST_F(Adverts, NoScreenWaitsForEverForAnInterstitial) {
  adverts.DestroyAd();
  platform::Device::Current().SetReachable(false);
  adverts.LoadInterstitial();
  // The load gives up at frame 300 exactly: 299 frames leave it loading, and one more ends it.
  Frames(299);
  EXPECT_TRUE(adverts.IsInterstitialLoading());
  Frames(1);
  EXPECT_FALSE(adverts.IsInterstitialLoading());

  adverts.ShowInterstitial();
  // Nothing was loaded, yet the showing must still report a close within 421 frames, or a screen
  // waiting for it would hang.
  Frames(7 * 60 + 1);
  EXPECT_TRUE(adverts.IsInterstitialClose());
}

}  // namespace
}  // namespace KELMO_APP
