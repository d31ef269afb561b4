#pragma once

#include "engine/graphics/canvas.h"

namespace engine {

/// How a node appears, given the canvases, groups and masks on and above it. Drawing and hit testing share it, so
/// they agree: of two graphics the one with the higher `sorting` is on top, and otherwise the one visited later.
struct Placement {
  /// The placement around the root, on the screen.
  static Placement OnScreen();
  static Placement Of(const Node& node);

  /// The placement of a child of the node that has this one.
  Placement Enter(const Node& child) const;

  /// The upright rectangle around the node, in pixels, before clipping.
  Rect Bounds() const { return toScreen.Bounds(rect); }
  bool Contains(Vec2 pixel) const { return clip.Contains(pixel) && rect.Contains(toScreen.Inverse() * pixel); }

  Affine toScreen;
  Rect rect;  ///< In the node's own space.
  Rect clip;  ///< In pixels.
  Sorting sorting;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

/// Calls `visit(node, placement)` for the node and each active one below it, parents and earlier siblings first.
template <class Visit>
void WalkPlaced(Node& node, const Placement& placement, Visit&& visit) {
  visit(node, placement);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) WalkPlaced(*child, placement.Enter(*child), visit);
  }
}

}  // namespace engine
