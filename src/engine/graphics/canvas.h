#pragma once

#include <optional>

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
  explicit Canvas(Sorting sorting = {}) : Component(Role::Canvas), _sorting(sorting) {}

  Sorting GetSorting() const { return _sorting; }
  Canvas& SetSorting(Sorting sorting);

  /// The canvas is at least this large in its own units, and grows along one axis to take the screen's shape.
  /// 1136 by 640 at first.
  Canvas& SetReferenceSize(Vec2 size);

 protected:
  void OnAttach() override { Fit(); }
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

 private:
  struct Shape {
    Vec2 sizeDelta;
    Vec2 scale;
    Vec2 position;
  };

  void Fit();
  void UndoFit();
  Shape CurrentShape() const;

  Sorting _sorting;
  Vec2 _referenceSize{1136, 640};
  std::optional<Shape> _unfitted;
  Shape _fitted;
};

/// Fades, and lets touches through or not, for everything on and below its node. Groups multiply down the tree.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(Role::Group) {}

  float Alpha() const { return _alpha; }
  CanvasGroup& SetAlpha(float alpha);
  /// When off, touches pass through as if nothing were there.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  CanvasGroup& SetBlocksRaycasts(bool blocks);
  /// When off, controls below still stop touches but do not react.
  bool IsInteractable() const { return _interactable; }
  CanvasGroup& SetInteractable(bool interactable);
  bool IgnoresParentGroups() const { return _ignoreParentGroups; }
  CanvasGroup& SetIgnoreParentGroups(bool ignore);

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _interactable = true;
  bool _ignoreParentGroups = false;
};

/// Clips the drawing and the touches of everything below its node to the node's upright rectangle.
class RectMask : public Component {
 public:
  RectMask() : Component(Role::Mask) {}
};

}  // namespace engine
