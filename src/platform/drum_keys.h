#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/input/keyboard.h"

namespace platform {

/// While it is live, the keys D, F, J and K touch four points of the screen, each as a finger of its own.
class DrumKeys : public engine::Component {
 public:
  /// The left rim, left face, right face and right rim, in screen pixels from the lower left corner.
  using Points = std::array<engine::Vec2, 4>;

  static constexpr std::array<std::string_view, 4> Names{"D", "F", "J", "K"};
  /// The id of D's touch; the others follow. No real finger gets this far.
  static constexpr int FirstTouchId = 100;

  explicit DrumKeys(Points points = {}) : _points(points) {}

  const Points& GetPoints() const { return _points; }
  void SetPoints(const Points& points) { _points = points; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetHeld(std::size_t key, bool held);

  Points _points;
  std::array<bool, 4> _held{};
};

}  // namespace platform
