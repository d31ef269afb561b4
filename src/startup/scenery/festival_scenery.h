#pragma once

#include "framework/style/kit.h"

namespace KELMO_APP::Scene {

/// The festival night behind the first screens.
struct FestivalScenery {
  /// Adds a canvas behind the scene's own, with the town, its fireworks and its lanterns, and returns it.
  static Node& Build(Kit::Parent scene);
  /// The tanuki, drumming on the festival's tower. `feet` counts from the middle of the screen.
  static void AddDrummer(Node& scenery, Vec2 feet);
};

}  // namespace KELMO_APP::Scene
