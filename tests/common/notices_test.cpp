/*
 * Drives the notice list and the start-up picture carousel through their dialogs, against the
 * local server. Both hand back the ids that were read or shown when they close, and the fixture
 * stores these for WaitClosed. The tests cover prizes, outside links, tabs, refetching, expiry and
 * pictures that fail to load. Time is moved by the driver or the platform clock, so long waits
 * cost nothing.
 */
#include "common/notice/notice_list_dialog.h"
#include "common/notice/start_up_ad_dialog.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/time/absolute_timer.h"
#include "network/connection/network_constant.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using namespace std::chrono_literals;
using Common::Dialog::Notice::StartUpAdParameter;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* Welcome = "ようこそ！ 音色をプレゼント";

struct Notices : GameTest {
  void ShowList() {
    InformationDialogDriver::Instance().Show(DialogCategory::NoticeList,
                                             NoticeListParameter([this](const auto& ids) { closedWith = ids; }));
    driver.WaitControl("すべて");
  }
  void ShowCarousel(const std::vector<std::string>& paths) {
    StartUpAdParameter carousel;
    // The id is the list's size before the push, so pictures are numbered from 0 in the order
    // given.
    for (const auto& path : paths)
      carousel.elements.push_back({int(carousel.elements.size()), driver.Server().Url() + path});
    carousel.onClose = [this](const auto& ids) { closedWith = ids; };
    InformationDialogDriver::Instance().Show(DialogCategory::StartUpAd, carousel);
  }
  // Waits for both the callback and the end of the dialog. The exchange leaves closedWith empty,
  // so a second dialog in the same test has to report afresh.
  std::vector<int> WaitClosed() {
    driver.WaitUntil([&] { return closedWith && !InformationDialogDriver::Instance().IsEnabled(); });
    return *std::exchange(closedWith, {});
  }

  // Empty until a dialog closes, which differs from a dialog that closed with no ids.
  std::optional<std::vector<int>> closedWith;
};

TEST_F(Notices, APrizeComesOnceAndAnOutsideLinkAsksFirst) {
  ShowList();
  driver.Tap(Welcome);
  driver.WaitText("ようこそ、夏祭りへ！");
  driver.Tap("もどる");
  driver.WaitText("景品をゲット");
  driver.Seconds(0.3);
  driver.Key("Escape");

  driver.WaitControl(Welcome);
  driver.Drag({568, 480}, {568, 200}, 15, 5);
  // The check at the head of the second pass is what proves that the first answer opened nothing.
  for (const char* answer : {"いいえ", "はい"}) {
    EXPECT_THAT(platform::Browser::Current().Opened(), testing::IsEmpty());
    driver.Tap("サポートサイトのご案内");
    driver.Tap(answer);
  }
  EXPECT_EQ(platform::Browser::Current().Opened().size(), 1);

  driver.Tap("お知らせ");
  EXPECT_FALSE(driver.HasText("配信曲"));
  // Drops the request made by the first reading, so the last check sees only whether reading the
  // same notice again sends another.
  driver.Requests();
  driver.Tap(Welcome);
  driver.WaitText("ようこそ、夏祭りへ！");
  driver.Tap("とじる");
  EXPECT_THAT(WaitClosed(), ElementsAre(2, 5));
  EXPECT_THAT(driver.Requests(), Not(Contains("read_notices")));
}

TEST_F(Notices, ReadingAllIncludesTheRowsOfOtherTabs) {
  ShowList();
  // Marking starts from a tab that shows part of the list, yet five ids come back at the end.
  driver.Tap("不具合");
  driver.Tap("すべて既読");
  driver.Tap("はい");
  driver.WaitText("景品をゲット");
  driver.Tap("とじる");
  driver.WaitControl("すべて");
  EXPECT_FALSE(driver.CanTap("すべて既読"));
  driver.Key("Escape");
  EXPECT_EQ(WaitClosed().size(), 5);
}

TEST_F(Notices, TheListIsFetchedAgainAfter310UndisturbedSeconds) {
  ShowList();
  // The open question counts as a disturbance. Twenty seconds under it plus 305 after it make 325,
  // and still nothing is fetched; six more quiet seconds make 311 since the answer, and the list
  // is fetched.
  driver.Tap("すべて既読");
  driver.Seconds(20);
  driver.Tap("いいえ");
  driver.Requests();
  driver.Seconds(305);
  EXPECT_THAT(driver.Requests(), testing::IsEmpty());
  driver.Seconds(6);
  EXPECT_THAT(driver.Requests(), ElementsAre("unread_notices", "notice_list"));
  // Finding the title once shows that the new rows replaced the old ones and were not added to
  // them.
  EXPECT_EQ(std::ranges::count(driver.Texts(), Welcome), 1);
}

TEST_F(Notices, OddOnesAreListedOnceAndAnExpiredOneGoesWithAWord) {
  const auto notice = [&](int id, int category, TimeSpan life) {
    return fmt::format(
        R"({{"info_id":{},"info_type":1,"data_type":{},"title":"title {}","url":"{}","close_date":"{}"}})", id,
        category, id, NetworkConstant::WebContentsUrlHost() + "/notices/welcome.html",
        StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime() + life));
  };
  // Notice 11 is sent twice, with an odd category and a day to live, and notice 12 once with five
  // seconds.
  const std::string infos = fmt::format("{0},{0},{1}", notice(11, 77, 24h), notice(12, 0, 5s));
  platform::Clock::Current().SetUtcOffset(AbsoluteTimer::UtcOffset);
  driver.Server().Inject(
      {.target = "notice_list",
       .body = fmt::format(R"({{"code":"0","entry":{{"limit":20,"total":3,"infos":[{}]}}}})", infos)});
  ShowList();
  EXPECT_EQ(std::ranges::count(driver.Texts(), "title 11"), 1);

  driver.Tap("title 12");
  driver.WaitText("表示期限が切れました。");
  driver.Tap("ＯＫ");
  driver.WaitControl("title 11");
  EXPECT_FALSE(driver.HasText("title 12"));

  // 25 hours outlast the 24 that notice 11 had, so the list ends up empty.
  platform::Clock::Current().SetUtcNow(platform::Clock::Current().UtcNow() + 25h);
  driver.WaitText("お知らせが更新されました。");
  driver.Tap("ＯＫ");
  driver.WaitText("お知らせはありません");
}

TEST_F(Notices, TheCarouselWrapsAndReportsWhatItShowedEvenAfterAFailure) {
  const std::string picture = "/pictures/notices/festival.png";
  ShowCarousel({picture, picture, picture});
  // The carousel opens on picture 0, steps back round to 2, forward round to 0 and on to 1. The
  // ids reported are therefore 0, 2, 0, 1, with the repeat kept.
  for (const auto& [arrow, count] : {std::pair{"Prev", "3/3"}, {"Next", "1/3"}, {"Next", "2/3"}}) {
    driver.Tap(arrow);
    driver.WaitText(count);
  }
  driver.Tap("Close");
  EXPECT_THAT(WaitClosed(), ElementsAre(0, 2, 0, 1));

  // The first picture fails, and its id is still reported. The second was never reached, so id 1
  // is absent.
  ShowCarousel({"/pictures/missing.png", picture});
  driver.WaitText("画像の取得に失敗しました。");
  driver.Tap("ＯＫ");
  EXPECT_THAT(WaitClosed(), ElementsAre(0));
}

}  // namespace
}  // namespace KELMO_APP
