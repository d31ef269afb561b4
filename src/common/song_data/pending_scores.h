#pragma once

#include "data/song/kelmo_melody_play_scored.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common {

/// The plays that the server has yet to hear of.
struct PendingScores {
  static bool Any();
  /// Registers a play that has just ended. It is saved as pending first, so it can be sent later should no answer come.
  static Task<> Register(std::string melodyId, MelodyDifficulty difficulty, KelmoMelodyPlayScored played);
  /// Queues a registration for each, without starting the queue. One that is answered stops being pending; one that is
  /// skipped offline runs `onSkipped`.
  static void QueueAll(const Action& onSkipped = {});
  /// Gives them all up, without saving.
  static void DiscardAll();
};

}  // namespace KELMO_APP::Scene::Common
