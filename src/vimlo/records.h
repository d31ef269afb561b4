#pragma once

#include <cstdint>
#include <stdexcept>

/// The keyframe animation player. This header holds what crosses its boundary.
namespace vimlo {

/// The bytes are not an animation.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The translation is the quad's centre, y downwards; the rest turns it anticlockwise or, for a banner, scales it.
struct VimloMatrix {
  float matrix00 = 1, matrix01 = 0, matrix02 = 0;
  float matrix10 = 0, matrix11 = 1, matrix12 = 0;
};

struct VimloPoint {
  float x = 0, y = 0;
};

/// The quad's corners around its centre, y upwards. Left and right change places when it is mirrored.
struct VimloVertices {
  VimloPoint leftTop, leftBottom, rightTop, rightBottom;
};

/// Each 0 to 255.
struct VimloColorParameter {
  float alpha = 255, red = 255, green = 255, blue = 255;
};

/// One quad to draw.
struct VimloObjectParameter {
  std::int32_t groupId = 0;    ///< The index that its animation was loaded with.
  std::int32_t textureId = 0;  ///< Which of the animation's pictures it shows.
  VimloMatrix matrix;
  VimloVertices vertices;
  VimloColorParameter color;
  std::int32_t blendMode = 0;  ///< 0 normal, 1 additive.
};

static_assert(sizeof(VimloObjectParameter) == 84);

}  // namespace vimlo
