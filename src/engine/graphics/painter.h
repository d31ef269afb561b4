#pragma once

#include <array>

#include "engine/graphics/image.h"
#include "engine/graphics/placement.h"

namespace engine {

class DrawList;

/// What a `Graphic` or a `Drawable` draws with. Coordinates are in its node's own space; later quads lie on top; the
/// node's groups and masks apply, and what is out of sight is dropped. Textures must live until the frame is shown.
class Painter {
 public:
  Painter(DrawList& list, const Placement& placement, Sorting sorting)
      : _list(list), _placement(placement), _sorting(sorting) {}

  /// For the quads that follow.
  void SetBlend(Blend blend) { _blend = blend; }
  void SetSorting(Sorting sorting) { _sorting = sorting; }

  /// Stretches the sprite over the area; the empty sprite is a flat colour.
  void Quad(const Sprite& sprite, const Rect& area, Color color = {});
  /// The same, with the area transformed first.
  void Quad(const Sprite& sprite, const Rect& area, const Affine& transform, Color color = {});
  /// The corners are the sprite's lower left, lower right, upper right and upper left ones.
  void Quad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color = {});
  /// Draws the `texels` of a texture, counted from its top left corner, over the area as `toPixels` transforms it.
  void PixelQuad(Texture* texture, const Rect& texels, const Rect& area, const Affine& toPixels, Color color);

  /// The node's rectangle.
  const Rect& Area() const { return _placement.rect; }
  /// A rectangle around all that can be seen, in the node's space.
  Rect VisibleArea() const { return ToPixels().Inverse().Bounds(_placement.clip); }
  /// From the node's space to the output's real pixels.
  const Affine& ToPixels() const { return _placement.toScreen; }
  const DrawList& List() const { return _list; }

 private:
  void Emit(Texture* texture, const Rect& texels, const std::array<Vec2, 4>& pixels, Color color);

  DrawList& _list;
  const Placement& _placement;
  Sorting _sorting;
  Blend _blend = Blend::Normal;
};

}  // namespace engine
