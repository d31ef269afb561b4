#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

// What a player could read and tap at this moment. Points and rectangles are pixels from the screen's top left corner.

namespace drive {

/// Something that would take a tap now.
struct Control {
  engine::Ref<engine::Node> node;
  std::string name;
  /// The texts at and below its node, joined by spaces.
  std::string label;
  /// The part that masks and the screen's edges leave.
  engine::Rect rect;
  /// Where a touch reaches it: its middle, unless that is covered.
  engine::Vec2 point;
};

/// In tree order, without what is transparent, clipped away, off screen or behind something opaque.
std::vector<std::string> VisibleTexts();

/// Whether a visible text contains `part`. Line breaks do not count, here or in a label.
bool IsTextVisible(std::string_view part);

std::vector<Control> TappableControls();

/// The first tappable control with that label; failing that, with that name; failing that, with it among its texts.
std::optional<Control> FindControl(std::string_view labelOrName);

/// Turns a pixel from the top left into one from the bottom left, as the engine counts, and back.
engine::Vec2 FlipY(engine::Vec2 pixel);

}  // namespace drive
