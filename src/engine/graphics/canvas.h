#pragma once

#include "engine/core/node.h"

namespace engine {

/// Where something is drawn: by layer, then by order, then by its place in the tree.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// Sorts the graphics below it as one. An outermost canvas also sizes and scales its node to cover the screen, from
/// the moment it is added (active or not) and again each frame; a nested one only overrides the sorting.
class Canvas : public Component {
 public:
  explicit Canvas(Sorting sorting = {});

  Sorting GetSorting() const;
  Canvas& SetSorting(Sorting sorting);

  /// The canvas is at least this large in its own units, and grows along one axis to take the screen's shape.
  /// 1136 by 640 at first.
  Vec2 ReferenceSize() const;
  Canvas& SetReferenceSize(Vec2 size);
};

/// Fades, and lets touches through or not, for everything on and below its node. Groups multiply down the tree.
class CanvasGroup : public Component {
 public:
  CanvasGroup();

  float Alpha() const;
  CanvasGroup& SetAlpha(float alpha);
  /// When off, touches pass through as if nothing were there.
  bool BlocksRaycasts() const;
  CanvasGroup& SetBlocksRaycasts(bool blocks);
  /// When off, controls below still stop touches but do not react.
  bool IsInteractable() const;
  CanvasGroup& SetInteractable(bool interactable);
  bool IgnoresParentGroups() const;
  CanvasGroup& SetIgnoreParentGroups(bool ignore);
};

/// Clips the drawing and the touches of everything below its node to the node's upright rectangle.
class RectMask : public Component {
 public:
  RectMask() : Component(Role::Mask) {}
};

}  // namespace engine
