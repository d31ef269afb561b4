/*
 * Draws pictures, either fitted to a node's rectangle or, for sprite renderers, at their own size.
 * An image first settles its area and the part of it that its fill shows, then draws plainly, in
 * nine slices or in tiles. All three ways end in the same cropping step, which cuts the texels
 * along with the area, so a partial fill hides part of the picture instead of squeezing it. The
 * setters return the object for chaining and take effect at the next draw.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// Draws the part that lies within `shown` of the texels stretched over `area`.
void DrawCropped(Painter& painter, Texture* texture, const Rect& texels, const Rect& area, const Rect& shown,
                 Color color) {
  const Rect part = Intersection(area, shown);
  if (part.width <= 0 || part.height <= 0) return;
  const Vec2 scale = texels.Size() / area.Size();
  // Texel rows run downwards, so the y offset is the gap between the tops. For 200 by 100 texels
  // over an area of 100 by 50, showing the right half skips 50 units, or 100 texels.
  const Vec2 corner = texels.Min() + Vec2{part.x - area.x, area.Max().y - part.Max().y} * scale;
  painter.PixelQuad(texture, Rect::Between(corner, corner + part.Size() * scale), part, painter.ToPixels(), color);
}

/// The largest rectangle of the given shape inside `area`, around its middle.
Rect FitInside(const Rect& area, Vec2 shape) {
  // A shape of 50 by 50 in an area of 200 by 100 is scaled by the smaller of 4 and 2, giving 100
  // by 100.
  const Vec2 half = shape * std::min(area.width / shape.x, area.height / shape.y) / 2;
  return Rect::Between(area.Center() - half, area.Center() + half);
}

/// The four edges of the three slices along one axis.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
  // A start of 0, a length of 100 and borders of 10 and 20 give 0, 10, 80, 100.
  return {start, start + firstBorder, start + length - lastBorder, start + length};
}

}  // namespace

Graphic& Graphic::SetColor(Color color) {
  _color = color;
  return *this;
}

Graphic& Graphic::SetAlpha(float alpha) {
  _color.a = alpha;
  return *this;
}

Graphic& Graphic::SetRaycastTarget(bool target) {
  _raycastTarget = target;
  return *this;
}

Image& Image::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  return *this;
}

Image& Image::SetNativeSize() {
  if (_sprite) GetNode().SetSize(_sprite.Size());
  return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
  _preserveAspect = preserve;
  return *this;
}

Image& Image::SetBlend(Blend blend) {
  _blend = blend;
  return *this;
}

Image& Image::SetSliced(Insets border) {
  // Slicing and tiling share one mode, so the later call wins, and either one puts preserving the
  // aspect out of effect.
  _mode = Mode::Sliced;
  _border = border;
  return *this;
}

Image& Image::SetTiled(Vec2 offset) {
  _mode = Mode::Tiled;
  _tileOffset = offset;
  return *this;
}

Image& Image::SetFill(Fill fill) {
  _fill = fill;
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  // The limits keep the filled part inside the area.
  _fillAmount = std::clamp(amount, 0.f, 1.f);
  return *this;
}

void Image::Draw(Painter& painter) {
  const bool keepsShape = _preserveAspect && _sprite && _mode == Mode::Simple;
  const Rect area = keepsShape ? FitInside(painter.Area(), _sprite.Size()) : painter.Area();
  // Cropping divides by the area's size, so an empty area must stop here.
  if (area.width <= 0 || area.height <= 0) return;

  const Rect shown = FilledPart(area);
  painter.SetBlend(_blend);
  if (_sprite && _mode == Mode::Sliced) return DrawSliced(painter, area, shown);
  if (_sprite && _mode == Mode::Tiled) return DrawTiled(painter, area, shown);
  // An image without a sprite ends up here whatever its mode.
  DrawCropped(painter, _sprite.GetTexture().get(), _sprite.Pixels(), area, shown, GetColor());
}

Rect Image::FilledPart(const Rect& area) const {
  const Vec2 filled = area.Size() * _fillAmount;
  switch (_fill) {
    case Fill::FromLeft:
      return {area.x, area.y, filled.x, area.height};
    case Fill::FromRight:
      return {area.Max().x - filled.x, area.y, filled.x, area.height};
    case Fill::FromBottom:
      return {area.x, area.y, area.width, filled.y};
    case Fill::FromTop:
      return {area.x, area.Max().y - filled.y, area.width, filled.y};
    case Fill::None:
      break;
  }
  return area;
}

void Image::DrawSliced(Painter& painter, const Rect& area, const Rect& shown) const {
  Texture* texture = _sprite.GetTexture().get();
  const Rect texels = _sprite.Pixels();
  const float density = texture->Density();
  const Vec2 borders{_border.left + _border.right, _border.top + _border.bottom};
  // Is 1 while the borders fit. Borders of 20 and 20 in a width of 30 give 0.75, so they take 15
  // each and leave no middle. Both axes share the smaller factor, which keeps the corners in
  // shape.
  const float shrink =
      std::min(area.width / std::max(borders.x, area.width), area.height / std::max(borders.y, area.height));

  const auto xs = Cuts(area.x, area.width, _border.left * shrink, _border.right * shrink);
  const auto ys = Cuts(area.y, area.height, _border.bottom * shrink, _border.top * shrink);
  // The borders in the texture are not shrunk: a tight area squeezes the corners but still shows
  // them whole.
  const auto us = Cuts(texels.x, texels.width, _border.left * density, _border.right * density);
  const auto vs = Cuts(texels.y, texels.height, _border.top * density, _border.bottom * density);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Rows on screen count from the bottom and texels from the top, so row 0 takes the last
      // slice, from vs[2] to vs[3]. A slice without area is dropped by the cropping.
      DrawCropped(painter, texture, Rect::Between({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}),
                  Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), shown, GetColor());
    }
  }
}

void Image::DrawTiled(Painter& painter, const Rect& area, const Rect& shown) const {
  // Bounds the loops by what can be seen, so a huge area with small tiles costs no more than its
  // visible part.
  const Rect seen = Intersection(shown, painter.VisibleArea());
  const Vec2 tile = _sprite.Size();
  if (seen.width <= 0 || seen.height <= 0 || tile.x <= 0 || tile.y <= 0) return;

  const Vec2 origin = area.Min() + _tileOffset;
  const Vec2 first = (seen.Min() - origin) / tile;
  const Vec2 end = (seen.Max() - origin) / tile;
  // Rounding down includes the tile that is cut by the lower edge: -0.5 starts at tile -1. An end
  // of 2.3 still draws tile 2, while an end of exactly 2 stops after tile 1.
  for (auto row = static_cast<int>(std::floor(first.y)); row < end.y; ++row) {
    for (auto column = static_cast<int>(std::floor(first.x)); column < end.x; ++column) {
      const Rect cell =
          Rect::Between(origin + tile * Vec2{1.f * column, 1.f * row}, origin + tile * Vec2{column + 1.f, row + 1.f});
      DrawCropped(painter, _sprite.GetTexture().get(), _sprite.Pixels(), cell, shown, GetColor());
    }
  }
}

Drawable& Drawable::SetSorting(Sorting sorting) {
  _sorting = sorting;
  return *this;
}

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  return *this;
}

SpriteRenderer& SpriteRenderer::SetColor(Color color) {
  _color = color;
  return *this;
}

// Repeats the base setter for its return type, so that calls such as SetBlend can follow in a
// chain.
SpriteRenderer& SpriteRenderer::SetSorting(Sorting sorting) {
  Drawable::SetSorting(sorting);
  return *this;
}

SpriteRenderer& SpriteRenderer::SetBlend(Blend blend) {
  _blend = blend;
  return *this;
}

void SpriteRenderer::Draw(Painter& painter) {
  // Unlike an image, a renderer without a sprite draws nothing.
  if (!_sprite) return;
  // The picture is centred on the node's origin, and the node's rectangle plays no part.
  const Vec2 half = _sprite.Size() / 2;
  painter.SetBlend(_blend);
  painter.Quad(_sprite, Rect::Between(-half, half), _color);
}

}  // namespace engine
