/*
 * Covers the stamp card window and the rules that decide when an advert may earn extra stamps. The
 * window tests host it in a small scene, grant stamps and judge the result by the controls, texts
 * and sounds that follow. The advert tests set the remote values and the saved record directly,
 * then ask AdStampUtility. Card pages live in the shared user data, so each test sets its own
 * pages before it acts.
 */
#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/stamp_card/stamp_card_window.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "framework/style/kit.h"
#include "platform/services/remote_config_service.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using namespace Scene::Common::StampCard;
using Offer = AdmobConstant::StampType;

/// Gives the player pages of ten slots with these counts.
void SetPages(std::initializer_list<int> counts) {
  auto& pages = UserInformation::StampCardProperty().Cards;
  // Pages left by an earlier call would otherwise stay in front of the new ones.
  pages.clear();
  for (const int count : counts) pages.push_back({.Max = 10, .Count = count});
}

// Has nothing to prepare, so the scene finishes loading at once and serves just as a host for the
// window.
class HostScene : public SceneMaterialBase {
  Task<> Materialize() override { co_return; }
};

struct StampWindow : GameTest {
  // The builder must be registered before the scene is opened, because opening runs it and that is
  // what fills the window member.
  StampWindow() {
    Resources::Register(SceneControllerBase::ResourcePathOf(ToString(SceneCategory::MelodySelectV6)),
                        [this](Node& node) -> Component& {
                          window = StampCardWindow::Create(Kit::SceneCanvas(node, "UI"));
                          return node.Add<HostScene>();
                        });
    Open(SceneCategory::MelodySelectV6);
  }

  /// Stamps the card, and gives the sounds that it made.
  std::vector<std::string> Grant(int count, int total, int pageNumber) {
    GetStampEntryBase entry;
    entry.getnum = count;
    entry.totalnum = total;
    entry.sid = UserInformation::StampCardProperty().StampId;
    entry.snumber = pageNumber;
    // Throws away earlier sounds, so the second call returns those of this grant alone.
    Audio::Instance().TakeHistory();
    window->Open(GetStampParameter(entry));
    // The close button marks the end of the stamping. The check that follows makes sure that no
    // other control is offered with it.
    driver.WaitControl("とじる");
    EXPECT_EQ(driver.Controls().size(), 1u);
    auto sounds = Audio::Instance().TakeHistory();
    driver.Key("Escape");
    // The window must be fully closed before the caller can open it for another grant.
    driver.Await(window->CloseObservable().First());
    return sounds;
  }

  // Set by the scene builder during the constructor, so tests may use it from their first line.
  Ref<StampCardWindow> window;
};

TEST_F(StampWindow, OpensOnThePageBeingFilledAndTurnsByArrowAndSwipe) {
  SetPages({10, 4, 0});
  UserInformation::StampCardProperty().Cards[0].IsDownload = true;
  UserInformation::StampCardProperty().EndDate = "20240309050700";
  // The first page holds 10 of 10 and the second 4, so the window opens on the second.
  window->Open(false);
  driver.WaitControl("PreviousCard");
  EXPECT_TRUE(driver.HasText("2まいめ") && driver.HasText("3月9日(土) 5時7分まで"));

  driver.Tap("NextCard");
  driver.Key("Escape");  // Locked while the page turns.
  driver.WaitControl("PreviousCard");
  EXPECT_TRUE(driver.HasText("3まいめ") && driver.HasText("ひらくよ"));
  EXPECT_FALSE(driver.CanTap("NextCard"));

  // A drag to the right goes back one page, from 3 to 2 to 1. The third drag has nowhere to go and
  // stays on 1.
  for (const char* page : {"2まいめ", "1まいめ", "1まいめ"}) {
    driver.Drag({350, 300}, {750, 300});
    driver.Seconds(0.4);
    EXPECT_TRUE(driver.HasText(page)) << page;
  }
  EXPECT_TRUE(driver.HasText("ゲット済"));
  driver.Tap("とじる");
  driver.WaitTextGone("1まいめ");
}

TEST_F(StampWindow, StampsOneByOneCelebratesAFullPageAndSurvivesImpossibleGrants) {
  using testing::ElementsAre;
  SetPages({7, 9});
  EXPECT_THAT(Grant(1, 8, 1), ElementsAre("stamp/stamp"));
  // The page goes from 8 to 10, so two stamps are heard one by one and then the sound for a full
  // page.
  EXPECT_THAT(Grant(2, 10, 1), ElementsAre("stamp/stamp", "stamp/stamp", "stamp/clear"));
  // Asks for 500 stamps on page 7 of a two-page card. The last page has one slot left, so one
  // stamp is heard, its count stops at 10 and the page index stays at 1.
  EXPECT_THAT(Grant(500, 509, 7), ElementsAre("stamp/stamp", "stamp/complete"));
  EXPECT_EQ(StampCardWindow::GetParameter().Page, 1);
  EXPECT_EQ(StampCardWindow::GetParameter().Cards.at(1).Count, 10);
  // With no pages there is nothing to stamp, and the window must still open and close.
  SetPages({});
  EXPECT_THAT(Grant(1, 1, -3), ElementsAre());
}

struct AdStamps : GameTest {
  AdStamps() {
    config = {{"ad_reward_chance_enabled", 1},       {"ad_reward_boost_enabled", 1},
              {"ad_reward_chance_percentage", 98},   {"ad_reward_boost_percentage", 98},
              {"ad_reward_disable_reject_count", 2}, {"ad_reward_reenable_play_count", 2}};
    record.CheckDateUpdate();
  }

  // Both members refer to the live objects, so what a test assigns is what AdStampUtility reads.
  platform::RemoteConfigService::Values& config = App::Get<platform::RemoteConfigService>().overrides;
  StampCardRecordProperty& record = SaveStampRecord::Property();
};

TEST_F(AdStamps, DailyLimitsYieldToAnOfferThatWouldFillThePage) {
  struct Case {
    int firstPage, secondPage;
    bool isUsedUp, isChance, isBoost;
  };
  // With the limits used up, a first page at 8 gets nothing, but at 9 the chance stamp returns
  // because one more fills it. On the second page 8 is enough for the boost. Two full pages get no
  // offer, whatever the limits say.
  for (const Case& c : {Case{3, 0, false, true, false},
                        {8, 0, true, false, false},
                        {9, 0, true, true, false},
                        {10, 3, false, true, true},
                        {10, 3, true, false, false},
                        {10, 8, true, false, true},
                        {10, 10, true, false, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.firstPage, c.secondPage, c.isUsedUp));
    SetPages({c.firstPage, c.secondPage});
    record._adRewardChanceFreq = record._boostCounter = c.isUsedUp ? 99 : 0;
    EXPECT_EQ(AdStampUtility::IsChanceStamp(), c.isChance);
    EXPECT_EQ(AdStampUtility::IsBoostStamp(), c.isBoost);
    // The forced marks belong to offers made in spite of a spent limit, and must be off in the
    // other cases.
    EXPECT_EQ(record._isForcedChanceStamp, c.isChance && c.isUsedUp);
    EXPECT_EQ(record._isForcedBoostStamp, c.isBoost && c.isUsedUp);
  }
  SetPages({9});
  // Nine stamps would earn a chance stamp, as in the table above, but a boost already in hand
  // rules it out.
  record._isBoostStamp = true;
  EXPECT_FALSE(AdStampUtility::IsChanceStamp());
}

TEST_F(AdStamps, ADeclinedOfferReturnsAfterEnoughPlays) {
  // Four refusals are over the configured limit of two, so these offers stay away; the single
  // refusal of the bonus is under it.
  record._noSelectNumberChance = record._noSelectNumberCheer = record._adRewardCheerRequirement = 4;
  record._noSelectNumberBonus = 1;
  // Two plays match the configured number after which a declined offer comes back.
  for (int plays = 0; plays < 2; ++plays) {
    EXPECT_FALSE(AdStampUtility::IsNoselectReward(Offer::Chance) || AdStampUtility::IsNoselectReward(Offer::Cheer));
    EXPECT_TRUE(AdStampUtility::IsNoselectReward(Offer::Bonus));
    AdStampUtility::NoselectPlayMalodyAddition();
  }
  EXPECT_TRUE(AdStampUtility::IsNoselectReward(Offer::Chance) && AdStampUtility::IsNoselectReward(Offer::Cheer));
  // Asking has a side effect: the chance offer said yes a moment ago and now says no, while the
  // cheer offer goes on saying yes.
  EXPECT_FALSE(AdStampUtility::IsNoselectReward(Offer::Chance));
  EXPECT_TRUE(AdStampUtility::IsNoselectReward(Offer::Cheer));
  EXPECT_EQ(std::tie(record._adRewardCheerRequirement, record._noSelectNumberPlayMusicBonus), std::tuple(0, 0));
}

TEST_F(AdStamps, OfSeveralUnfinishedAdvertsOnlyOneIsBooked) {
  record._isAdUnreadChance = record._isAdUnreadCheer = true;
  AdStampUtility::AdReadError();
  // The second call must find no mark left. One failure is booked to cheer and none to chance,
  // though both were marked.
  AdStampUtility::AdReadError();
  EXPECT_EQ(std::tie(record._noSelectNumberCheer, record._noSelectNumberChance), std::tuple(1, 0));
}

}  // namespace
}  // namespace KELMO_APP
