/*
 * Fits an outermost canvas's node to the screen and holds the settings of canvases and groups.
 * Each fit works from the current screen, camera and parent, and remembers both the node's shape
 * before the first fit and the shape it set. A canvas that turns out to be nested uses the two to
 * take its fit back.
 */
#include "engine/graphics/canvas.h"

#include "engine/graphics/camera.h"

namespace engine {

Canvas& Canvas::SetSorting(Sorting sorting) {
  _sorting = sorting;
  return *this;
}

Canvas& Canvas::SetReferenceSize(Vec2 size) {
  _referenceSize = size;
  Fit();
  return *this;
}

void Canvas::Fit() {
  Node& node = GetNode();
  const Node* parent = node.Parent();
  if (parent && parent->GetInParents<Canvas>()) return UndoFit();
  // Saved once, or a second fit would record the fitted shape as the original.
  if (!_unfitted) _unfitted = CurrentShape();

  const Vec2 screen = Screen::Size();
  // The tighter axis decides: 2048 by 1536 pixels for 1136 by 640 gives 1.803, so the canvas
  // becomes 1136 by 852 units.
  const float pixelsPerUnit = std::min(screen.x / _referenceSize.x, screen.y / _referenceSize.y);
  const Affine toParent = (Camera::Main().WorldToScreen() * (parent ? parent->LocalToWorld() : Affine{})).Inverse();
  node.SetSize(screen / pixelsPerUnit).SetScale(Vec2{toParent.xAxis.x, toParent.yAxis.y} * pixelsPerUnit);
  node.SetLocalPosition(toParent * (screen * node.Pivot()));
  _fitted = CurrentShape();
}

// A template is built off the tree, where its canvas cannot know yet that it will lie inside another.
void Canvas::UndoFit() {
  if (!_unfitted) return;
  Node& node = GetNode();
  // A value that differs from the fitted one was changed since, and is kept.
  if (node.SizeDelta() == _fitted.sizeDelta) node.SetSizeDelta(_unfitted->sizeDelta);
  if (node.Scale() == _fitted.scale) node.SetScale(_unfitted->scale);
  if (node.Position() == _fitted.position) node.SetPosition(_unfitted->position);
  _unfitted.reset();
}

Canvas::Shape Canvas::CurrentShape() const { return {GetNode().SizeDelta(), GetNode().Scale(), GetNode().Position()}; }

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
  _alpha = std::clamp(alpha, 0.f, 1.f);
  return *this;
}

CanvasGroup& CanvasGroup::SetBlocksRaycasts(bool blocks) {
  _blocksRaycasts = blocks;
  return *this;
}

CanvasGroup& CanvasGroup::SetInteractable(bool interactable) {
  _interactable = interactable;
  return *this;
}

CanvasGroup& CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  _ignoreParentGroups = ignore;
  return *this;
}

}  // namespace engine
