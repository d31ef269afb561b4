#pragma once

#include "data/song/melody_kinds.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {

/// A game that can go straight into a play. `driver.Drum()` then plays it to its end.
class PlayTest : public GameTest {
 protected:
  using GameTest::GameTest;

  /// What song selection hands over for a song of the local server, which this puts on the device if need be.
  SceneParameters PlayParameters(const std::string& melodyId, MelodyDifficulty difficulty, int options = 0);
  /// Opens the play scene, and waits until the chart runs.
  void OpenPlay(const std::string& melodyId, MelodyDifficulty difficulty = MelodyDifficulty::Easy, int options = 0);
  void WaitChartRunning();
};

}  // namespace KELMO_APP
