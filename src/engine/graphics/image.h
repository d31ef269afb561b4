#pragma once

#include "engine/core/node.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"

namespace engine {

enum class Blend { Normal, Additive };

/// Something drawn in its node's rectangle. A plain `Graphic` draws nothing and only serves as a touch target.
class Graphic : public Component {
 public:
  Graphic();

  Color GetColor() const;
  Graphic& SetColor(Color color);
  Graphic& SetAlpha(float alpha);

  /// Whether it stops touches. Off at first; controls switch it on for the graphic on their own node.
  bool IsRaycastTarget() const;
  Graphic& SetRaycastTarget(bool target);
};

/// Draws a sprite, or a flat colour while it has none, over its node's rectangle.
class Image : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop };

  explicit Image(Sprite sprite = {});

  const Sprite& GetSprite() const;
  Image& SetSprite(Sprite sprite);
  /// Gives the node the sprite's own size.
  Image& SetNativeSize();
  Image& SetPreserveAspect(bool preserve);
  Image& SetBlend(Blend blend);

  /// Keeps the corners, `border` units deep, and stretches the rest. They shrink evenly in a smaller rectangle.
  Image& SetSliced(Insets border);
  /// Repeats the sprite at its own size, shifted by `offset` units.
  Image& SetTiled(Vec2 offset = {});
  /// Shows only `FillAmount` of the picture.
  Image& SetFill(Fill fill);
  float FillAmount() const;
  Image& SetFillAmount(float amount);
};

/// Draws a sprite at its own size around its node's origin, sorted on its own among canvases and other sprites.
class SpriteRenderer : public Component {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, Sorting sorting = {});

  const Sprite& GetSprite() const;
  SpriteRenderer& SetSprite(Sprite sprite);
  Color GetColor() const;
  SpriteRenderer& SetColor(Color color);
  Sorting GetSorting() const;
  SpriteRenderer& SetSorting(Sorting sorting);
  SpriteRenderer& SetBlend(Blend blend);
};

}  // namespace engine
