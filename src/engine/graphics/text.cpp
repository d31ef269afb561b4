/*
 * Lays text out and draws it from glyphs in the shared atlas. Setters that affect the layout mark
 * it stale, and `LayoutIn` rebuilds it when next asked, for drawing or for measuring. `Draw`
 * places the block in the node's rectangle, picks a resolution for the glyphs, and lets
 * `GlyphWriter` emit the outline and then the fill. Between frames it remembers the last transform
 * and raster scale, to tell text at rest from text in motion.
 */
#include "engine/graphics/text.h"

#include "engine/core/app.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text_layout.h"

namespace engine {
namespace {

/// A scale counts as final once it has held for this many frames.
constexpr int FramesToSettle = 3;

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }
float ScaleOf(const Affine& transform) { return std::max(transform.xAxis.Length(), transform.yAxis.Length()); }

float ShrinkToFit(Vec2 needed, Vec2 box) {
  // Needing 300 by 40 in a box of 200 by 50 gives 2/3 across and 1 down, so 2/3 is used. A side
  // without room is ignored, as it would shrink the text to nothing.
  const auto along = [](float need, float room) { return room > 0 && need > room ? room / need : 1; };
  return std::min(along(needed.x, box.x), along(needed.y, box.y));
}

/// Draws a layout from glyphs of one resolution. Its own space is those glyphs' pixels, from the block's top left.
struct GlyphWriter {
  /// With an outline, draws that alone and in the one colour.
  void Write(float outline, Color color) const {
    GlyphAtlas& atlas = App::Get<GlyphAtlas>();
    for (const TextLayout::Line& line : layout.lines) {
      // Layout counts down from the block's top but this space points up, hence the sign: a
      // baseline at 30 and a scale of 2 gives -60.
      const float baseline = -line.baseline * scale;
      const float reach = (line.size + outline) * scale;
      if (baseline + reach < visible.y || baseline - reach > visible.Max().y) continue;

      const float indent = (layout.size.x - line.width) * alignment;
      for (std::size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Letter& letter = layout.letters[i];
        if (letter.glyph.index == 0) continue;
        const GlyphAtlas::Entry& entry = atlas.Get(letter.glyph, letter.size * scale, outline * scale);
        if (!entry.page) continue;

        // The pen is rounded before the glyph's own offset is added, so rounding never shifts a
        // glyph against its picture.
        const Vec2 corner = Rounded({(indent + letter.x) * scale, baseline}) + entry.area.Min();
        // A letter's own colour applies to the fill alone. Its alpha is multiplied by the text's,
        // so coloured letters fade along with the rest.
        const Color ink = letter.color && outline == 0 ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        painter.PixelQuad(entry.page, entry.texels, Rect::Between(corner, corner + entry.area.Size()), toPixels, ink);
      }
    }
  }

  Painter& painter;
  const TextLayout& layout;
  float alignment;
  float scale;
  Affine toPixels;
  Rect visible;
};

}  // namespace

Text::Text(std::string text, TextStyle style) : _text(std::move(text)) { SetStyle(style); }

Text::~Text() = default;

Text& Text::SetText(std::string_view text) {
  if (text == _text) return *this;
  _text = text;
  _stale = true;
  return *this;
}

TextStyle Text::Style() const {
  TextStyle style = _style;
  // The colour in use belongs to `Graphic`; the copy in `_style` goes out of date as soon as
  // `SetColor` is called directly.
  style.color = GetColor();
  return style;
}

Text& Text::SetStyle(const TextStyle& style) {
  _style = style;
  _stale = true;
  SetColor(style.color);
  return *this;
}

Text& Text::SetFontSize(float size) {
  // `|=` keeps an earlier stale mark when the size is unchanged.
  _stale |= std::exchange(_style.size, size) != size;
  return *this;
}

Text& Text::SetOutlineColor(Color color) {
  // Outline colour does not enter the layout, so nothing becomes stale.
  _style.outlineColor = color;
  return *this;
}

Vec2 Text::PreferredSize() const { return LayoutIn(GetNode().Size()).size; }

std::string Text::PlainText() const { return _reading.value_or(_style.richText ? StripTags(_text) : _text); }

const TextLayout& Text::LayoutIn(Vec2 box) const {
  // Zero stands for no wrapping, so a change of the box's width costs a new layout only when the
  // text wraps.
  const float wrapWidth = _style.overflow == Overflow::Wrap ? box.x : 0;
  if (!_layout) _layout = std::make_unique<TextLayout>();
  if (_stale || _layout->wrapWidth != wrapWidth) _layout->Set(_text, _style, wrapWidth);
  _stale = false;
  return *_layout;
}

// While the scale is changing, the glyphs that are at hand get stretched instead of made anew in every frame.
float Text::ChooseRasterScale(const Painter& painter) {
  const float scale = ScaleOf(painter.ToPixels());
  // Slanted glyphs cannot sit on whole pixels, so they are made finer instead.
  const float fineness = painter.ToPixels().xAxis.y == 0 ? 1 : 2;
  // A still picture gets its exact scale at once and leaves the state kept between frames alone.
  if (painter.List().IsStill()) return scale * fineness;
  // A changed scale resets the count. The old glyphs are stretched in that frame and the next two,
  // and the third frame that matches adopts the new scale.
  _steadyFrames = std::abs(scale - ScaleOf(_lastTransform)) < 1e-5f ? std::min(_steadyFrames + 1, FramesToSettle) : 0;
  if (_rasterScale == 0) _rasterScale = painter.List().UnitScale();
  if (_steadyFrames == FramesToSettle) _rasterScale = scale;
  return _rasterScale * fineness;
}

void Text::Draw(Painter& painter) {
  // A transform that flattens the node has no inverse, and the steps below need one.
  if (_text.empty() || GetColor().a <= 0 || painter.ToPixels().Determinant() == 0) return;
  const Rect& box = painter.Area();
  const TextLayout& layout = LayoutIn(box.Size());
  const float shrink = _style.overflow == Overflow::Shrink ? ShrinkToFit(layout.size, box.Size()) : 1;
  const Vec2 size = layout.size * shrink;
  // Alignment shares out the spare room, and the height is added to get from the block's bottom to
  // its top. A block of 100 by 40 centred in 200 by 100 has its top left at (50, 70).
  const Vec2 topLeft = box.Min() + (box.Size() - size) * _style.align + Vec2{0, size.y};
  // Glyphs may reach beyond the block, so a quarter of the font size and the outline are allowed
  // for before it counts as out of sight.
  const Vec2 margin = Vec2{1, 1} * (_style.size / 4 + _style.outlineWidth);
  const Rect seen = painter.VisibleArea();
  if (!Overlap(Rect::Between(topLeft - Vec2{0, size.y} - margin, topLeft + Vec2{size.x, 0} + margin), seen)) return;

  const float largest = std::ranges::max(layout.lines, {}, &TextLayout::Line::size).size * shrink;
  if (largest <= 0) return;
  // Capped so that the largest line asks the atlas for no more than `MaxSize`.
  const float raster = std::min(ChooseRasterScale(painter), GlyphAtlas::MaxSize / largest);
  // Undoes the raster scale: at 2, a glyph of 40 pixels covers 20 units. Resolution thus changes
  // sharpness and not size.
  const Affine toNode{{1 / raster, 0}, {0, 1 / raster}, topLeft};
  Affine toPixels = painter.ToPixels() * toNode;

  // At rest the glyphs sit on whole pixels, to be sharp; in motion that would make them jerk.
  const bool isStill = painter.List().IsStill();
  if (isStill || painter.ToPixels().origin == _lastTransform.origin) toPixels.origin = Rounded(toPixels.origin);
  // Stored only now, as both `ChooseRasterScale` and the test above compare with the previous
  // frame.
  if (!isStill) _lastTransform = painter.ToPixels();

  // The shrink goes into the glyphs' scale because `toNode` leaves it out.
  const GlyphWriter writer{painter, layout, _style.align.x, raster * shrink, toPixels, toNode.Inverse().Bounds(seen)};
  // The outline goes first, since later quads lie on top, and takes the text's alpha to fade with
  // it.
  if (_style.outlineWidth > 0) writer.Write(_style.outlineWidth, _style.outlineColor * Color{1, 1, 1, GetColor().a});
  writer.Write(0, GetColor());
}

}  // namespace engine
