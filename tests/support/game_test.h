#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP {

/// The real game with a player who is past the title: registered, named "めるぱー", done with the terms and the
/// tutorial, and with no song on the device yet. It stands on an empty first scene, from which a test opens the scene
/// that it is about.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(Options options = {});

  /// Changes to the scene, and waits until it is shown.
  void Open(SceneCategory scene, SceneParameters parameters = {});
  /// Restarts the game, and signs the player in again from what was saved.
  void Relaunch();
  /// Puts a song of the local server on the device, as a download would.
  void InstallSong(const std::string& melodyId);
  /// Gives the player a prize that comes as an archive, and puts it on the device.
  void InstallPrize(int prizeId);
  /// Replaces a scene by an empty one, to see what a screen hands over without building what comes next.
  static void StubScene(SceneCategory scene);

  drive::Driver driver;

 private:
  void SignIn();
};

}  // namespace KELMO_APP
