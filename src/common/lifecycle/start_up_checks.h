#pragma once

#include "framework/utility/singleton.h"

namespace KELMO_APP::Environment {

/// Starts the audio, once a run, and ties the menu sounds to the player's volumes.
class SoundHandler : public SingletonObject<SoundHandler> {
 public:
  void Initialize();

 private:
  bool _isInitialize = false;
};

}  // namespace KELMO_APP::Environment

namespace KELMO_APP::Scene::Base {

/// Asks the server for a newer version of the game.
struct UpdateChecker {
  /// Never ends when the update is required. Under the loading screen only the error driver's dialogs can be seen.
  static Task<> CheckUpdate(bool onErrorDialog);
  static Task<> ShowDialog(std::string message, Action onNo, bool onErrorDialog);
  static void TransitionStore();
};

struct StampUpdater {
  /// Refreshes the player's stamp card, if there is a player and a connection.
  static Task<> GetStampCard();
};

}  // namespace KELMO_APP::Scene::Base
