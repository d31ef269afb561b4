/*
 * Plays the first launch and the first song from drive scripts, then restarts and checks that the
 * name and the full combo were kept. The second launch needs fewer taps than the first.
 */
#include <gmock/gmock.h>

#include "data/user/user_information.h"
#include "drive/driver.h"

namespace KELMO_APP {
namespace {

TEST(FirstPlay, ANewPlayerClearsASongAndIsRememberedAtTheNextLaunch) {
  drive::Driver driver;
  driver.Run("run first_launch.drive");
  driver.Run("run first_play.drive");
  EXPECT_THAT(driver.Requests(), testing::IsSupersetOf({"user_register", "nickname_change", "login_bonus"}));
  // Taken before the restart, so the full combo is looked up for the song that was really played.
  const std::string song = UserInformation::Property()._melodyId;

  // No terms, consent, name or bonus this time; the notices are still unread.
  driver.Restart();
  driver.Tap("Screen");
  driver.Tap("NoticePicture");
  driver.WaitScene(SceneCategory::Title);
  driver.Tap("Screen");
  driver.WaitText("すべて既読");
  driver.Tap("とじる");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_TRUE(driver.HasText("めるぱー"));
  EXPECT_TRUE(UserInformation::HiScoreProperty().IsFullCombo(song, MelodyDifficulty::Easy));
}

}  // namespace
}  // namespace KELMO_APP
