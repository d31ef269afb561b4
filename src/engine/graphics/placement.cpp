/*
 * Works out placements from the root down: `Of` recurses to the topmost ancestor, starts it from
 * the screen, and each level then enters the next. `Enter` copies the parent's placement, so clip,
 * sorting and group state carry on until a component changes them.
 */
#include "engine/graphics/placement.h"

#include "engine/graphics/camera.h"

namespace engine {
namespace {

void Apply(const CanvasGroup& group, Placement& placement) {
  // Under a parent at alpha 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
  const bool alone = group.IgnoresParentGroups();
  placement.alpha = group.Alpha() * (alone ? 1 : placement.alpha);
  placement.blocksRaycasts = group.BlocksRaycasts() && (alone || placement.blocksRaycasts);
  placement.interactable = group.IsInteractable() && (alone || placement.interactable);
}

}  // namespace

Placement Placement::OnScreen() {
  return {.toScreen = Camera::Main().WorldToScreen(), .clip = Rect::Between({}, Screen::Size())};
}

Placement Placement::Of(const Node& node) { return (node.Parent() ? Of(*node.Parent()) : OnScreen()).Enter(node); }

Placement Placement::Enter(const Node& child) const {
  Placement inner = *this;
  inner.toScreen = toScreen * child.TransformIn(rect);
  inner.rect = child.RectIn(rect.Size());
  for (const auto& component : child.Components()) {
    if (!component->IsComponentEnabled()) continue;
    const Component::Role role = component->GetRole();
    if (role == Component::Role::Canvas) inner.sorting = static_cast<const Canvas&>(*component).GetSorting();
    if (role == Component::Role::Group) Apply(static_cast<const CanvasGroup&>(*component), inner);
    // Needs `toScreen` and `rect` set above. Intersecting means a nested mask can only narrow the
    // clip.
    if (role == Component::Role::Mask) inner.clip = Intersection(clip, inner.Bounds());
  }
  return inner;
}

}  // namespace engine
