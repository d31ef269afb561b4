/*
 * Checks what the app reports to its server, and what its shared user data and prize cache keep,
 * when it returns from the background, is relaunched, passes into a new day or loses its account.
 * Tests drop the logged requests first, act, let half a second pass and then read the log. State
 * lives in singletons, so the order of these steps matters.
 */
#include "content/prize/prize_cache.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Lifecycle : GameTest {
  // Empties the log before leaving, so requests sent on the way out would show up as well as those
  // sent on return.
  void ComeBack() {
    driver.Requests();
    driver.Background();
    driver.Foreground();
  }
  std::vector<std::string> SettledRequests() {
    driver.Seconds(0.5);
    return driver.Requests();
  }
  static FavoriteMelodyProperty& Favorites() { return UserInformation::FavoriteMelodyProperty(); }
};

TEST_F(Lifecycle, AReturnReportsAndUploadsFavouritesButAChangeOfFocusDoesNot) {
  Favorites().AddFavorite("neon");
  platform::Device::Current().badgeCount = 2;
  driver.Requests();
  // A favourite is already waiting here, so a focus change that triggered the upload would show in
  // the log.
  App::Current().SetFocused(false);
  App::Current().SetFocused(true);
  EXPECT_THAT(SettledRequests(), IsEmpty());

  ComeBack();
  EXPECT_THAT(SettledRequests(), ElementsAre("start_up", "favorite_change"));
  EXPECT_EQ(platform::Device::Current().badgeCount, 0);
  Relaunch();
  EXPECT_THAT(Favorites().Favorites(), ElementsAre("neon"));
  EXPECT_FALSE(Favorites().IsUpdate());
}

TEST_F(Lifecycle, AFavouriteAddedDuringTheUploadIsStillOwed) {
  Favorites().AddFavorite("neon");
  ComeBack();
  // No frame is driven between the return and this line, so the upload under way carries the
  // earlier list. Its success must not clear the mark for the newer song.
  Favorites().AddFavorite("kingyo");
  EXPECT_THAT(SettledRequests(), Contains("favorite_change"));
  EXPECT_TRUE(Favorites().IsUpdate());
}

TEST_F(Lifecycle, ANewDayIsReportedOnceWhateverTheDevicesTimeZone) {
  platform::Clock::Current().SetUtcOffset(std::chrono::hours(-8));
  const std::pair<const char*, int> reports[] = {
      {"20300131120000", 1}, {"20300131130000", 0}, {"20300201035000", 0}, {"20300201040000", 1}};
  // In this table 13:00 and 03:50 the next morning belong to the day reported at 12:00, while
  // 04:00 opens a new one. The device runs at UTC-8 to show that its own zone plays no part.
  for (const auto& [time, count] : reports) {
    AbsoluteTimer::UpdateConnectServerTime(time);
    driver.Requests();
    Open(SceneCategory::StartUp);
    EXPECT_EQ(std::ranges::count(SettledRequests(), "start_up"), count) << time;
  }
}

TEST_F(Lifecycle, TheNextAccountDoesNotInheritPrizesWhoseArchivesAreGone) {
  InstallPrize(401);
  driver.Await(PrizeCache::Instance().LoadPrizesAsync());
  // Stops the test if the prize never loaded, since the last check would then pass for nothing.
  ASSERT_TRUE(PrizeCache::Instance().HasPrize("401"));
  UserInformation::Instance().Discard();
  EXPECT_FALSE(PrizeCache::Instance().HasPrize("401"));
}

}  // namespace
}  // namespace KELMO_APP
