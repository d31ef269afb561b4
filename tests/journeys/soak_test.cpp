/*
 * Lets random input loose on the game and expects it to reach at least three scenes. A second test
 * proves that the watch over saved records does raise an error.
 */
#include <gmock/gmock.h>

#include "data/user/user_information.h"
#include "drive/driver.h"
#include "drive/record_watch.h"

namespace KELMO_APP {
namespace {

TEST(Soak, TheGameOutlastsTheMonkey) {
  drive::Driver driver;
  driver.Run("run first_launch.drive");
  EXPECT_GE(driver.Monkey(400).visits.size(), 3);
}

TEST(Soak, AScoreThatWasNeverSavedIsMissedAfterARestart) {
  drive::Driver driver;
  driver.Run("run first_launch.drive");
  Scene::MelodyPlayResult::ResultScoreParameter result;
  // Changes the record in memory without saving it, so the restart loses it.
  UserInformation::HiScoreProperty().SetHiScore(result);
  EXPECT_THAT([&] { drive::RecordWatch(driver).AcrossRestart([&] { driver.Restart(); }); },
              testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("best score was lost")));
}

}  // namespace
}  // namespace KELMO_APP
