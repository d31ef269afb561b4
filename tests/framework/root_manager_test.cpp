/*
 * Runs the real scene manager and dialogs through a test driver and checks scene changes, error
 * recovery, the loading cover and input blocking. Scenes are replaced by scripted ones that write
 * each step to a shared log, so the order of building, showing and cleaning up can be compared as
 * text. Callbacks given to a script run in the middle of the build or the cleanup, which is how
 * the tests cause failures and nested changes. Two plain tests cover parameter lookup and screen
 * sizes.
 */
#include "common/lifecycle/start_up_checks.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/environment/application_screen.h"
#include "framework/style/kit.h"
#include "platform/device.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using enum SceneCategory;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each step of its life, and runs the test's own code while it is built and cleaned up.
struct ScriptedScene : SceneMaterialBase {
  Task<> Materialize() override {
    note("built");
    // Spreads the build over several frames, so that the test's code runs while the build is under
    // way and not inside the call that started it.
    co_await WaitFrames(2);
    if (onMaterialize) onMaterialize();
  }
  Task<> Cleanup() override {
    // Noted before the callback, so that a cleanup that throws still appears in the log.
    note("cleaned");
    if (onCleanup) onCleanup();
    co_return;
  }
  void OnCreate() override { note("shown"); }

  std::function<void(const char*)> note;
  Action onMaterialize;
  Action onCleanup;
};

struct Scenes : GameTest {
  void Script(SceneCategory scene, Action onMaterialize = {}, Action onCleanup = {}) {
    // Copies the actions, because the scene is built long after this call returns. Registering the
    // same scene again puts the new script in place of the old one.
    Resources::Register(SceneControllerBase::ResourcePathOf(ToString(scene)), [=, this](Node& node) -> Component& {
      auto& material = node.Add<ScriptedScene>();
      material.note = [=, this](const char* step) { log.push_back(fmt::format("{} {}", ToString(scene), step)); };
      material.onMaterialize = onMaterialize;
      material.onCleanup = onCleanup;
      return material;
    });
  }
  static bool IsInputFree() {
    return !CanvasGroupRegistersWatcher::Instance().IsDisabledCanvas(CanvasGroupRegister::AllAttributeFlag);
  }
  static void Fail() { throw std::runtime_error("boom"); }

  RootManager& root = RootManager::Instance();
  std::vector<std::string> log;
};

TEST_F(Scenes, LaunchIsCoveredFromTheFirstFrame) {
  driver.Restart();
  driver.Frames(1);
  // The root member was bound before the restart, so the instance is fetched again.
  EXPECT_TRUE(RootManager::Instance().IsLoadingScreenUp());
}

TEST_F(Scenes, OfTwoChangesTheFirstWinsAndOfTwoDeferredOnesTheLast) {
  Script(Title, [&] {
    // Both calls come during Title's build and are deferred, and the later one replaces the
    // earlier. Title is then cleaned up without ever being shown.
    root.SafeSceneTransition(Ranking);
    root.SceneTransitionWhileMaterializing(MyPage);
  });
  Script(Ranking);
  Script(MyPage);
  root.SceneTransitionForDefaultTime(Title);
  // Ignored, because the change to Title is already under way.
  root.SceneTransitionForDefaultTime(Ranking);
  driver.WaitScene(MyPage);
  EXPECT_THAT(log, ElementsAre("Title built", "Title cleaned", "MyPage built", "MyPage shown"));
}

TEST_F(Scenes, AFailedBuildLeadsBackToTheStartEvenWhenItsCleanupFailsToo) {
  Script(
      Title,
      [&] {
        // The build leaves input blocked in two ways before it throws, and the way back to the
        // start has to undo both.
        CanvasGroupRegistersWatcher::Instance().InputOverwrite(AttributeFlag::UI);
        root.SetEventSystemActive(false);
        Fail();
      },
      Fail);
  root.SceneTransitionForDefaultTime(Title);
  EXPECT_EQ(driver.WaitError(), "boom");
  driver.WaitText("システムエラーが発生しました。");
  EXPECT_TRUE(root.IsLoadingScreenUp());

  driver.Tap("ＯＫ");
  // The second error comes from the cleanup, which runs only after the dialog is confirmed.
  EXPECT_EQ(driver.WaitError(), "boom");
  driver.WaitScene(StartUp);
  EXPECT_TRUE(IsInputFree());
}

TEST_F(Scenes, AStartThatFailsAtOnceAfterAnErrorIsReportedAgain) {
  Script(StartUp, Fail);
  root.SceneTransitionForDefaultTime(StartUp);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(driver.WaitError(), "boom");
    // The first retry must fail like the original start. The working script goes in just before
    // the second press, so the third start succeeds.
    if (attempt == 1) Script(StartUp);
    driver.Tap("ＯＫ", 2);
  }
  driver.WaitScene(StartUp);
  EXPECT_TRUE(IsInputFree());
}

TEST_F(Scenes, TheErrorExitCallsOffACoverThatIsUnderWay) {
  Script(Title);
  root.SceneTransitionForDefaultTime(Title);
  // Few enough frames that the cover is still closing. The empty log below shows that Title's
  // build never began.
  driver.Frames(3);
  root.ErrorSceneTransition();
  driver.Seconds(2);
  EXPECT_EQ(driver.Scene(), StartUp);
  EXPECT_FALSE(root.IsLoadingScreenUp());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Scenes, TheErrorExitDuringARevealKeepsTheNextBuildCovered) {
  Script(Title);
  // Starts false, so the test also fails if the start scene is never built.
  bool wasCovered = false;
  Script(StartUp, [&] { wasCovered = root.IsLoadingScreenUp(); });
  root.SceneTransitionForDefaultTime(Title);
  // Two entries mean that Title was built and shown, so ten frames later the cover is partly open
  // but still up.
  driver.WaitUntil([&] { return log.size() == 2; }, "the reveal");
  driver.Frames(10);
  ASSERT_TRUE(root.IsLoadingScreenUp());
  root.LoadingShowMessageDialog("50%");
  root.ErrorSceneTransition();
  EXPECT_FALSE(driver.HasText("50%"));
  driver.WaitScene(StartUp);
  EXPECT_TRUE(wasCovered);
}

TEST(SceneParameters, AreFoundByTheirOwnTypeOrABaseClass) {
  struct Base {
    int id = 0;
  };
  struct Derived : Base {};
  const auto record = std::make_shared<Derived>();
  ScriptedScene scene;
  // The null pointer comes first and has to be passed over to reach the record. Neither Title nor
  // true may answer for an int, and of 7 and 8 the first wins.
  scene.SetParameters({std::shared_ptr<Base>(), Title, 2.5f, true, 7, std::vector{1, 2}, "id", record, 8});
  EXPECT_EQ(scene.GetParameter<int>(), 7);
  EXPECT_EQ(scene.GetParameter<SceneCategory>(), Title);
  EXPECT_EQ(scene.GetParameter<std::string>(), "id");
  EXPECT_THAT(scene.GetParameter<std::vector<int>>(), ElementsAre(1, 2));
  EXPECT_EQ(scene.GetParameter<std::shared_ptr<Base>>(), record);
  // The list holds a float but no double, so the fallback comes back.
  EXPECT_EQ(scene.GetParameter(1.5), 1.5);
}

TEST(LogicalScreen, GrowsAlongTheRoomierAxis) {
  // A plain test has no fixture, so it needs an application of its own.
  const App app;
  const struct {
    Vec2 screen;
    Vec2 logical;
    // Also true for 16:10, as the last case shows: 1420 / 2272 * 1136 = 710.
    bool is4x3;
  } cases[] = {{{2272, 1280}, {1136, 640}, false},
               {{1280, 2880}, {1440, 640}, false},
               {{2272, 1704}, {1136, 852}, true},
               {{2272, 1420}, {1136, 710}, true}};
  // The longer side counts as the width, so 1280 by 2880 becomes 2880 / 1280 * 640 = 1440 wide.
  // The shorter axis never falls below its base of 1136 or 640.
  for (const auto& [screen, logical, is4x3] : cases) {
    Screen::SetSize(screen);
    ApplicationScreenThrottle::Resize();
    EXPECT_EQ(ApplicationScreenThrottle::ScreenRatioFor16x9().Size(), logical);
    EXPECT_EQ(ApplicationScreenThrottle::Is4x3Screen(), is4x3);
    // Nothing has changed since the call above, so a second one has no work to report.
    EXPECT_FALSE(ApplicationScreenThrottle::Resize());
  }
}

using Dialogs = Scenes;

TEST_F(Dialogs, TakeNoPressWhileOpeningOrClosing) {
  DialogHandler::ShowYesNoDialog("？", [&] { log.push_back("yes"); }, [&] { log.push_back("no"); });
  driver.Key("Escape");
  EXPECT_FALSE(driver.CanTap("はい"));
  // Read while the dialog is open, because the press at this spot comes when it is already
  // closing.
  const Vec2 no = driver.WaitControl("いいえ").rect.Center();
  driver.Tap("はい");
  driver.TapAt(no);
  driver.Key("Escape");
  driver.Seconds(0.3);
  EXPECT_THAT(log, ElementsAre("yes"));
  EXPECT_TRUE(IsInputFree());
}

TEST_F(Dialogs, TheBackKeyGoesToTheTopOneAndThenToTheScene) {
  Kit::SceneCanvas(App::Root(), "Scene")
      .Add<BackKeySubscriber>(
          BackKeySubscriber::Options{.action = ApplicationQuitConfirmation::OnApplicationQuitConfirmation});
  // The first press reaches the scene and opens the question, the second closes it, and the third
  // opens it again.
  for (const bool asks : {true, false, true}) {
    driver.Key("Escape");
    driver.Seconds(0.3);
    EXPECT_EQ(driver.HasText("アプリケーションを終了しますか？"), asks);
  }
  driver.Tap("はい");
  EXPECT_TRUE(driver.HasQuit());
}

TEST_F(Dialogs, ANoticeOpenedByAnErrorDialogTakesInput) {
  // The notice opens while the error dialog is closing, so the input locks of the two overlap and
  // both must be released.
  DialogHandler::ShowCloseErrorDialog("error", [] { DialogHandler::ShowOKDialog("notice"); });
  driver.Tap("とじる");
  driver.Tap("ＯＫ", 2);
  driver.Seconds(0.3);
  EXPECT_TRUE(IsInputFree());
}

TEST_F(Dialogs, GrowAroundLargeButtons) {
  const StandardButtonElementParameter button{.label = "大", .size = Vec2{340, 149}};
  auto& notices = NoticeDialogDriver::Instance();
  notices.Show(DialogCategory::Standard, StandardDialogParameter("一\n二\n三", {button, button}));
  driver.Seconds(0.3);
  Node& frame = notices.GetDisplayDialog<StandardDialog>()->GetNode();
  // Two buttons side by side need 680, and 48 more for the space around them.
  EXPECT_GT(frame.Size().x, 2 * 340 + 48);
  EXPECT_GT(frame.Size().y, frame.Find("Body")->Size().y + 149 + 48);
}

TEST_F(Dialogs, ARequiredUpdateAsksUntilThePlayerQuits) {
  driver.Server().SetUpdateFlag(server::UpdateFlag::Required);
  root.Start(UpdateChecker::CheckUpdate(true));
  driver.Tap("はい");
  driver.Tap("はい");
  // Agreeing opens the browser but does not end the question, which comes back until it is
  // refused.
  EXPECT_EQ(platform::Browser::Current().Opened().size(), 2);
  driver.Tap("いいえ");
  EXPECT_TRUE(driver.HasQuit());
}

}  // namespace
}  // namespace KELMO_APP
