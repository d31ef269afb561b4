#pragma once

#include <utility>
#include <vector>

#include "engine/graphics/placement.h"

namespace engine {

/// `EventSystem::PressTargetAt` for many points, with one walk of the tree. It holds until the tree changes.
class PressMap {
 public:
  PressMap();
  Node* TargetAt(Vec2 screenPoint) const;

 private:
  std::vector<std::pair<Node*, Placement>> _targets;  // The topmost first.
};

}  // namespace engine
