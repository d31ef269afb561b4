/*
 * Covers the stamp card screen, from filling a page and downloading its song to the ways in which
 * that fails. The fixture replaces song selection with a stub, because the screen returns there
 * after a reward, an error or a missing list. Stamps and card state come through queued network
 * requests, and a page has to be full before its song can be downloaded.
 */
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/melody_cpk_checker.h"
#include "data/user/user_information.h"
#include "engine/audio/audio.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"
#include "select/stamp_list/stamp_melody_list_scene_material.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using Scene::StampMelodyListV6::OpenOrder;

struct StampList : GameTest {
  StampList() { StubScene(SceneCategory::MelodySelectV6); }

  void FillPage() {
    auto& connecter = NetworkConnecter::Instance();
    // Each pass asks for stamps and then fetches the card, in that order, because the loop
    // condition reads the card data that the second answer updates.
    while (!UserInformation::StampCardProperty().CanDownload()) {
      connecter.RequestOrder(GetMelodyPlayStampRequest(2, true));
      connecter.RequestOrder(GetStampCardRequest(OfflineStatus::Permission), GetStampCardResponse::OnSuccess);
      driver.Await(connecter.Connecting());
    }
  }
  void TakeReward() {
    FillPage();
    Open(SceneCategory::StampMelodyListV6);
    driver.Tap("Download");
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
};

TEST(StampListRounds, LaterCardsReuseTheThreeLists) {
  // The three lists repeat, as in (card - 1) % 3 + 1: card 6 gives 3 and card 7 starts again at 1.
  for (const auto [card, list] : {std::pair(1, 1), {3, 3}, {4, 1}, {6, 3}, {7, 1}}) {
    EXPECT_EQ(Scene::StampMelodyListV6::StampMelodyListV6SceneMaterial::RoundIndex(card), list) << card;
  }
}

TEST_F(StampList, EachFullPageGivesItsSongAndTheWholeSetAnyOther) {
  UserInformation::Property()._sortKey = SortKind::Star;
  TakeReward();
  EXPECT_EQ(UserInformation::Property()._sortKey, SortKind::Star);
  EXPECT_EQ(UserInformation::StampCardProperty().GetStampCardIndex(), 1);
  TakeReward();

  // FillPage is not called a third time: two rewarded pages are enough to open the download on the
  // third tab.
  Open(SceneCategory::StampMelodyListV6);
  EXPECT_TRUE(driver.HasText("入手済み"));
  EXPECT_FALSE(driver.CanTap("Download"));
  driver.Tap("Tab.３まいめ");
  driver.Tap("Download");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_TRUE(UserInformation::StampCardProperty().IsClose());

  Relaunch();
  EXPECT_EQ(UserInformation::Property()._userPropertyUnLockedMusics, 3);
  for (const char* id : {"tourou", "wataame", "hoshizora"}) {
    const auto reward = UserInformation::StampMelodyProperty().GetMelody(id);
    EXPECT_TRUE(reward && reward->IsExpirationDate() && MelodyCPKChecker::IsEnabledCPK(id)) << id;
  }
}

TEST_F(StampList, ADownloadThatIsRefusedOrOfflineRecordsNothingAndFreesTheScreen) {
  FillPage();
  Open(SceneCategory::StampMelodyListV6);
  driver.Server().Inject({.target = "stamp_song_address", .code = 302});
  driver.Tap("Download");
  driver.WaitText("通信環境をご確認ください。");
  // The next tap on Download works only if closing this message has freed the screen.
  driver.Tap("ＯＫ");

  driver.SetNetwork(false);
  driver.Tap("Download");
  driver.WaitText("楽曲をダウンロードできませんでした。");
  driver.Tap("とじる");
  driver.Tap("もどる");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_FALSE(UserInformation::StampMelodyProperty().HasStampMelody());
}

TEST_F(StampList, AuditionsPlayOnceAndLeaveNoFile) {
  Open(SceneCategory::StampMelodyListV6, {OpenOrder::AuditionOnly});
  EXPECT_FALSE(driver.CanTap("Download"));
  const auto hasExcerpt = [] { return std::filesystem::exists(KelmoCoreCommonConstant::AuditionMelodyFilePath()); };
  const auto listen = [&](const std::string& cue) {
    driver.Tap("試聴");
    // Waiting takes the history each time, so once the second cue is found the history starts
    // empty. The menu music alone at the end therefore means that the excerpt was not repeated.
    driver.WaitUntil([&] { return std::ranges::count(Audio::Instance().TakeHistory(), cue) > 0; }, cue);
    EXPECT_TRUE(hasExcerpt());
  };

  listen("tourou/tourou");
  driver.Tap("Tab.２まいめ");
  EXPECT_FALSE(hasExcerpt());
  listen("wataame/wataame");
  driver.WaitUntil(std::not_fn(hasExcerpt), "the excerpt's end");
  EXPECT_THAT(Audio::Instance().TakeHistory(), testing::ElementsAre("jingle_setting/bgm"));
}

TEST_F(StampList, WithoutAListOrARewardItReturnsToSongSelection) {
  driver.SetNetwork(false);
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::StampMelodyListV6);
  driver.Tap("とじる");
  driver.WaitScene(SceneCategory::MelodySelectV6);

  driver.SetNetwork(true);
  // An emptied card stands for one without a reward to collect; the screen then reports an update
  // and goes back.
  UserInformation::StampCardProperty() = {};
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::StampMelodyListV6);
  driver.WaitText("スタンプカードが更新されました。");
  driver.Tap("ＯＫ");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_EQ(UserInformation::Property()._sortKey, SortKind::Genre);
}

}  // namespace
}  // namespace KELMO_APP
