#pragma once

#include "engine/core/node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

struct LayoutOptions {
  Axis axis = Axis::Horizontal;
  float spacing = 0;
  Insets padding;
  /// Where the children gather, as one of `Anchor`.
  Vec2 align = Anchor::Center;
  /// Starts a new row (or column) after this many children; 0 never does.
  int wrapAfter = 0;
  /// Resizes the group's own node along the direction in which it grows, as a scroll view's content needs.
  bool fitContent = false;
};

/// Lines up its node's active children, left to right or top to bottom, at the end of every frame. They keep their
/// sizes, and one that stretches across the axis stays stretched.
class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(LayoutOptions options = {});

  /// Lays out now, for a caller that needs the result within this frame.
  void Rebuild();
};

/// Keeps its node at the preferred size of the `Text` on it, along one axis.
class TextFitter : public Component {
 public:
  explicit TextFitter(Axis axis);
};

}  // namespace engine
