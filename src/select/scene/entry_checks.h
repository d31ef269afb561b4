#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

struct LoginChecker {
  /// True when a new login day has begun, after the day's check for an update. Under the loading screen that check
  /// must speak through the error driver.
  static Task<bool> Login(bool onErrorDialog);
};

struct ScoreUpdateHandler {
  /// Sends the plays that the server has yet to hear of. With none, it offers, once, to register all best scores; it
  /// does not wait for the answer.
  static Task<> ScoreUpdateAsync();
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
