/*
 * Exercises pieces of interface that several scenes share: the advert bonus offer, the prize
 * dialog, the size chooser and the themed background. Callbacks write into local counters and
 * lists, so a test can tell an answer given once from one given twice. The theme test works on a
 * real prize archive, which it spoils and then removes.
 */
#include "common/background/background_handler.h"
#include "common/dialogs/event_dialogs.h"
#include "common/dialogs/get_prize_dialog.h"
#include "common/dialogs/scene_panels.h"
#include "content/folders/download_content_constant.h"
#include "data/user/user_information.h"
#include "platform/storage.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using testing::ElementsAre;

using SharedUi = GameTest;

TEST_F(SharedUi, TheBonusIsPaidOnceAndOnlyWhenEnoughAdvertsWereWatched) {
  using namespace Common::Dialog::Event;
  int paid = 0;
  const auto show = [&](int watched) {
    const EventShowAdParameter offer("広告", "", 10, watched, 5, 100, [&] { ++paid; }, {{"とじる"}});
    NoticeDialogDriver::Instance().Show(offer, EventShowAdDialog::Build);
    driver.Seconds(0.3);
  };
  // Two of five adverts leave the bonus locked. Seven, tried below, are shown as 5/5 and unlock
  // it.
  show(2);
  EXPECT_TRUE(driver.HasText("2/5"));
  EXPECT_FALSE(driver.CanTap("うけとる"));
  driver.Tap("とじる");

  show(7);
  EXPECT_TRUE(driver.HasText("5/5"));
  // The position is kept and pressed blindly, so the later presses land there even if the button
  // no longer accepts them.
  const Vec2 button = driver.WaitControl("うけとる").rect.Center();
  for (int press = 0; press < 3; ++press) driver.TapAt(button);
  EXPECT_EQ(paid, 1);
}

TEST_F(SharedUi, PrizesOfAnyTypeAreListedAndLeadToTheHub) {
  StubScene(SceneCategory::MyPage);
  std::vector<bool> answers;
  const GetPrizeParameter prizes({{.type = 99, .title = "なぞ"}, {.type = -1, .title = "ひみつ"}},
                                 [&](bool toHub) { answers.push_back(toHub); });
  // A type of 99 still yields a name: the title after a single space.
  EXPECT_EQ(prizes.getPrizeElements[0].Name(), " なぞ");
  NoticeDialogDriver::Instance().Show(DialogCategory::GetPrize, prizes);
  driver.WaitText("ひみつ");
  driver.Tap("マイページへ");
  driver.WaitScene(SceneCategory::MyPage);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(SharedUi, TheSizeChooserAnswersOnceAndTakesTheBackKeyOnlyWhenOpen) {
  using Scene::Common::Dialog::Prize::SizeSelectDialog;
  auto& chooser = SizeSelectDialog::Build(Kit::SceneCanvas(App::Root(), "Scene").AddChild("Chooser"));
  std::vector<int> answers;
  chooser.Open([&](int index) { answers.push_back(index); });
  // Pressed before the chooser has opened, so it must have no effect. The answers are then 1 for
  // the tapped size, despite the second tap, and -1 for the back key once it is open.
  driver.Key("Escape");
  const Vec2 large = driver.WaitControl("2160x1920").rect.Center();
  for (int press = 0; press < 2; ++press) driver.TapAt(large);
  driver.WaitUntil([&] { return !chooser.IsVisible(); });

  chooser.Open([&](int index) { answers.push_back(index); });
  driver.WaitControl("Close");
  driver.Key("Escape");
  EXPECT_THAT(answers, ElementsAre(1, -1));
}

TEST_F(SharedUi, AThemeThatCannotBeReadOrIsGoneGivesWayToTheDefault) {
  const auto showsTheme = [&] {
    driver.Await(BackgroundHandler::Build(App::Root(), BackgroundPossession::Type::Menu).Initialize());
    return !BackgroundPossession::Instance().IsDefault();
  };
  InstallPrize(401);
  // Held by reference, so the last check sees the id being cleared by the background.
  std::string& themeId = UserInformation::Property()._themeId = "401";
  EXPECT_TRUE(showsTheme());

  // Worked out while the id is still set, since a cleared id could not lead to the same file.
  const auto archive = DownloadContentConstant::GetDownloadPrizePath(PrizeType::Theme, themeId);
  // Writes zeros of the same length, so the file exists at its full size and only its contents are
  // unreadable.
  platform::Storage::Current().Write(archive, Bytes(std::filesystem::file_size(archive)));
  EXPECT_FALSE(showsTheme());

  platform::Storage::Current().Remove(archive);
  EXPECT_FALSE(showsTheme());
  EXPECT_EQ(themeId, "");
}

}  // namespace
}  // namespace KELMO_APP
