/*
 * Plays the menu and result characters frame by frame and checks their costumes, picture order and
 * callbacks. The fixture supplies one node under a canvas, the tests build a character on it, and
 * the helpers read the animated figure found beneath that node. Costumes come from prize archives
 * on disk, which a test installs first and may then cut short. A character loads over several
 * frames, so most checks wait for its initialise signal.
 */
#include "common/character/menu_character.h"
#include "common/character/result_character.h"
#include "content/folders/download_content_constant.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using ResultCharacter = Scene::MelodyPlayResult::PerformanceCharacterHandler;
using testing::ElementsAre;

class Characters : public GameTest {
 protected:
  // The member node is set up before this body runs, so its parent already exists and can take the
  // canvas.
  Characters() { node.Parent()->Add<Canvas>(); }

  // Looks the figure up anew at every call, because tests destroy characters and build others on
  // the same node. One must exist when this is called.
  const CharacterAnimation2d& Figure() const { return *node.GetInChildren<CharacterAnimation2d>(); }
  bool WearsDefault(Costume::Use use) const {
    return std::ranges::count(Costume::Default(use).pictures, Figure().GetSprite()) > 0;
  }
  // Cuts the installed archive to 100 bytes in place, so the file is found but cannot be read
  // whole. The costume must be installed first, as resize_file throws on a missing path.
  static void Damage(const std::string& costumeId) {
    std::filesystem::resize_file(DownloadContentConstant::GetDownloadPrizePath(PrizeType::Costume, costumeId), 100);
  }

  /// The pictures that come up over that many frames.
  std::vector<int> Watch(int frames) {
    // The list opens with the picture already on show and grows only on a change, so two turns
    // within 31 frames give 0, 1, 0.
    std::vector<int> pictures{Figure().Picture()};
    for (int i = 0; i < frames; ++i) {
      driver.Frames();
      if (Figure().Picture() != pictures.back()) pictures.push_back(Figure().Picture());
    }
    return pictures;
  }

  Node& node = App::Root().AddChild("Canvas").AddChild("Character");
};

TEST_F(Characters, AMenuEndsInTheLastCostumeAskedForAndReportsEachBonus) {
  InstallPrize(101);
  InstallPrize(102);
  auto& character = MenuCharacter::BuildWithName(node);
  std::vector<std::string> worn;
  character.ChangeCharacterObservable().Subscribe(node, [&](const std::optional<CostumeBonusData>& bonus) {
    worn.emplace_back(!bonus ? "default" : bonus->isAlarm ? "alarm" : "plain");
  });

  character.Initialize("101");
  EXPECT_TRUE(driver.HasText("めるぱー"));
  driver.Await(character.ChangeCostumeAsync("102"));  // Too early.
  driver.Await(character.InitializeObservable().First());
  EXPECT_FALSE(WearsDefault(Costume::Use::Menu));
  EXPECT_THAT(Watch(31), ElementsAre(0, 1, 0));

  // Left running so that the next request overtakes it. Waiting for it to finish afterwards gives
  // the late load its chance to put the wrong costume on.
  const Handle slow = node.Start(character.ChangeCostumeAsync("102"));
  driver.Await(character.ChangeCostumeAsync(""));
  driver.WaitUntil([&] { return !slow.IsRunning(); });
  EXPECT_TRUE(WearsDefault(Costume::Use::Menu));

  driver.Await(character.ChangeCostumeAsync("102"));
  // The costume was worn before, yet asking for it again must fail now, and the figure keeps 102.
  Damage("101");
  EXPECT_ANY_THROW(driver.Await(character.ChangeCostumeAsync("101")));
  EXPECT_FALSE(WearsDefault(Costume::Use::Menu));
  // Three entries from five changes and one initialise: the early request, the overtaken one and
  // the failed one report nothing.
  EXPECT_THAT(worn, ElementsAre("alarm", "default", "plain"));
}

TEST_F(Characters, AMenuCharacterFirstTurnsOnTheSixteenthFrameAndThenEveryFifteenth) {
  auto& character = MenuCharacter::Build(node);
  std::int64_t ready = -1;
  character.InitializeObservable().Subscribe(node, [&] { ready = Time::Frame(); });
  character.Initialize("");
  driver.WaitUntil([&] { return ready >= 0; }, "the character");

  std::vector<std::int64_t> turns;
  // Stops after three turns or 60 frames past readiness, so a figure that stands still fails the
  // check below instead of hanging the test.
  for (int picture = Figure().Picture(); turns.size() < 3 && Time::Frame() < ready + 60;) {
    driver.Frames();
    if (std::exchange(picture, Figure().Picture()) != picture) turns.push_back(Time::Frame() - ready);
  }
  EXPECT_THAT(turns, ElementsAre(16, 31, 46));
}

TEST_F(Characters, ADamagedOrMissingCostumeStillGetsReadyInTheDefaultCoat) {
  InstallPrize(101);
  Damage("101");
  // 101 is installed but cut short, and 102 was never installed.
  for (const char* id : {"101", "102"}) {
    auto& menu = MenuCharacter::Build(node.AddChild("Menu"));
    menu.Initialize(id);
    driver.Await(menu.InitializeObservable().First());
    EXPECT_TRUE(WearsDefault(Costume::Use::Menu));
    // Clears the node so that Figure finds the next character and not this one.
    node.DestroyChildren();
    driver.Frames();

    auto& result = ResultCharacter::Build(node.AddChild("Result"));
    result.Initialize(id);
    driver.Await(result.InitializeObservable().First());
    EXPECT_TRUE(WearsDefault(Costume::Use::Result));
    node.DestroyChildren();
    driver.Frames();
  }
}

TEST_F(Characters, AClearCompletesOnceAndGoesOnLeaping) {
  InstallPrize(102);
  auto& character = ResultCharacter::Build(node);
  int completions = 0;
  character.Initialize("102");
  character.PlayClear([&] { ++completions; });  // Before the pictures are there.
  driver.Await(character.InitializeObservable().First());

  EXPECT_FALSE(WearsDefault(Costume::Use::Result));
  // The clear was asked for before loading ended, so it must have been kept until the pictures
  // arrived. After 40 frames the figure is on the last picture, still in the air, and nothing has
  // completed.
  EXPECT_THAT(Watch(40), ElementsAre(5, 6, 7, 8, 9, 10, 11));
  EXPECT_GT(Figure().GetNode().Position().y, 40);
  EXPECT_EQ(completions, 0);
  // Another 72 frames take in a whole second leap and the start of a third, but the callback has
  // run just once.
  EXPECT_THAT(Watch(72), ElementsAre(11, 5, 6, 7, 8, 9, 10, 11, 5));
  EXPECT_EQ(Figure().GetNode().Position().y, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(Characters, AFailureHoldsItsLastPictureUnderRainThatReusesItsDrops) {
  auto& character = ResultCharacter::Build(node);
  int completions = 0;
  character.Initialize("");
  character.PlayFailure([&] { ++completions; });
  EXPECT_THAT(Watch(300), ElementsAre(2, 3, 4));
  EXPECT_EQ(completions, 1);

  const Node& drops = *node.Find("Frame/Rain/Drops");
  const int rows = drops.ChildCount();
  EXPECT_GT(rows, 2);
  // New rows would keep appearing over five more seconds if drops were created and not reused.
  driver.Seconds(5);
  EXPECT_EQ(drops.ChildCount(), rows);
}

}  // namespace
}  // namespace KELMO_APP
