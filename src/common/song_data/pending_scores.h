#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common {

/// The plays that the server has yet to hear of.
struct PendingScores {
  static bool Any();
  /// Queues a registration for each, without starting the queue. One that is answered stops being pending; one that is
  /// skipped offline runs `onSkipped`.
  static void QueueAll(const Action& onSkipped = {});
};

}  // namespace KELMO_APP::Scene::Common
