#pragma once

#include "engine/core/node.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"

namespace engine {

class Painter;

enum class Blend { Normal, Additive };

/// Something drawn in its node's rectangle. A plain `Graphic` draws nothing and only serves as a touch target.
class Graphic : public Component {
 public:
  Graphic() : Component(Role::Graphic) {}

  Color GetColor() const { return _color; }
  Graphic& SetColor(Color color);
  Graphic& SetAlpha(float alpha);

  /// Whether it stops touches. Off at first; controls switch it on for the graphic on their own node.
  bool IsRaycastTarget() const { return _raycastTarget; }
  Graphic& SetRaycastTarget(bool target);

  /// Emits this frame's quads. It must not change the tree.
  virtual void Draw(Painter& /*painter*/) {}

 private:
  Color _color;
  bool _raycastTarget = false;
};

/// Draws a sprite, or a flat colour while it has none, over its node's rectangle.
class Image : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop };

  explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return _sprite; }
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
  float FillAmount() const { return _fillAmount; }
  Image& SetFillAmount(float amount);

  void Draw(Painter& painter) override;

 private:
  enum class Mode { Simple, Sliced, Tiled };

  Rect FilledPart(const Rect& area) const;
  void DrawSliced(Painter& painter, const Rect& area, const Rect& shown) const;
  void DrawTiled(Painter& painter, const Rect& area, const Rect& shown) const;

  Sprite _sprite;
  Mode _mode = Mode::Simple;
  Insets _border;
  Vec2 _tileOffset;
  Fill _fill = Fill::None;
  float _fillAmount = 1;
  Blend _blend = Blend::Normal;
  bool _preserveAspect = false;
};

/// The base of whatever emits its own quads (see `Painter`) and is sorted on its own among canvases and sprites.
class Drawable : public Component {
 public:
  explicit Drawable(Sorting sorting = {}) : Component(Role::Sprite), _sorting(sorting) {}

  Sorting GetSorting() const { return _sorting; }
  Drawable& SetSorting(Sorting sorting);

  /// Emits this frame's quads. It must not change the tree.
  virtual void Draw(Painter& painter) = 0;

 private:
  Sorting _sorting;
};

/// Draws a sprite at its own size around its node's origin, sorted on its own among canvases and other sprites.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, Sorting sorting = {}) : Drawable(sorting), _sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return _sprite; }
  SpriteRenderer& SetSprite(Sprite sprite);
  Color GetColor() const { return _color; }
  SpriteRenderer& SetColor(Color color);
  SpriteRenderer& SetSorting(Sorting sorting);
  SpriteRenderer& SetBlend(Blend blend);

  void Draw(Painter& painter) override;

 private:
  Sprite _sprite;
  Color _color;
  Blend _blend = Blend::Normal;
};

}  // namespace engine
