#pragma once

#include "engine/core/node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
constexpr float Along(const Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

/// Something that sizes or places nodes at the end of every frame, after the layouts below it.
class Layout : public Component {
 public:
  Layout();

  /// Lays out now, for a caller that needs the result within this frame.
  void Rebuild();

 private:
  friend class LayoutPass;
  virtual void Arrange() = 0;
};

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
class LayoutGroup : public Layout {
 public:
  explicit LayoutGroup(LayoutOptions options = {}) : _options(options) {}

  const LayoutOptions& Options() const { return _options; }
  void SetOptions(const LayoutOptions& options) { _options = options; }

 private:
  void Arrange() override;

  LayoutOptions _options;
};

/// Keeps its node at the preferred size of the `Text` on it, along one axis.
class TextFitter : public Layout {
 public:
  explicit TextFitter(Axis axis) : _axis(axis) {}

 private:
  void Arrange() override;

  Axis _axis;
};

}  // namespace engine
