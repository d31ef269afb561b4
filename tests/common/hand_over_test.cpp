/*
 * Checks that input is free again after a dialog, opened while a song's hand-over is still
 * running, has outlived it. The test awaits the hand-over first and answers the dialogs
 * afterwards.
 */
#include "common/hand_over/melody_play_scene_transition_process_handler.h"
#include "framework/dialog/dialog_handler.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using HandOver = GameTest;

TEST_F(HandOver, ADialogThatOutlastsTheLoadLeavesNoInputBlocked) {
  StubScene(SceneCategory::MelodySelectV6);
  Open(SceneCategory::MelodySelectV6);
  const auto isBlocked = [] { return CanvasGroupRegistersWatcher::Instance().IsDisabledCanvas(AttributeFlag::UI); };
  Scene::Common::MelodySelect::MelodyPlaySceneTransitionProcessHandler handler("missing");
  // Checking the block from inside the timer proves it was on, which gives the final check its
  // meaning.
  engine::Timer(1).Subscribe(App::Root(), [&] {
    EXPECT_TRUE(isBlocked());
    DialogHandler::ShowYesNoDialog("?", [] {});
  });
  driver.Await(handler.MelodyPlaySceneTransitionProcessAsync());
  driver.Tap("ＯＫ");
  driver.Tap("いいえ");
  driver.Seconds(1);
  EXPECT_FALSE(isBlocked());
}

}  // namespace
}  // namespace KELMO_APP
