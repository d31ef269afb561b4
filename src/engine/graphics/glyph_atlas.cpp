/*
 * Rasterises a glyph the first time it is asked for at some size and outline, and packs it into
 * shelves on shared texture pages. Later requests get the stored entry, which points into its page
 * until a trim drops entries and pages together.
 */
#include "engine/graphics/glyph_atlas.h"

#include "engine/core/app.h"

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MaxPages = 16;
constexpr float MaxOutline = 64;
/// Sizes closer than one step share their glyphs.
constexpr float StepsPerPixel = 4;

// In quarter pixels: 20.1 becomes 80 steps and is drawn at 20.
std::uint64_t Steps(float pixels, float limit) { return std::lround(std::clamp(pixels, 0.f, limit) * StepsPerPixel); }

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Glyph glyph, float size, float outline) {
  const std::uint64_t sizeSteps = Steps(size, MaxSize);
  const std::uint64_t outlineSteps = Steps(outline, MaxOutline);
  // The limits keep the fields apart: size takes at most 1280 steps and outline 256, each within
  // 16 bits.
  const std::uint64_t key = sizeSteps << 48 | outlineSteps << 32 | glyph.face << 16 | glyph.index;
  if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
  return _entries[key] =
             Store(App::Get<Fonts>().Rasterise(glyph, sizeSteps / StepsPerPixel, outlineSteps / StepsPerPixel));
}

void GlyphAtlas::Trim() {
  if (_pages.size() > MaxPages) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Store(const Coverage& coverage) {
  // The entry without a page is stored as well, so such a glyph is not rasterised again.
  if (coverage.values.empty() || std::max(coverage.width, coverage.height) + 2 > PageSide) return {};

  // A clear pixel all round lets the edges fade when the glyph is filtered.
  const Rect texels = Reserve(coverage.width + 2, coverage.height + 2);
  Texture& page = *_pages.back();
  for (int y = 0; y < coverage.height; ++y) {
    std::uint8_t* pixel =
        &page._rgba[((static_cast<int>(texels.y) + 1 + y) * PageSide + static_cast<int>(texels.x) + 1) * 4];
    for (int x = 0; x < coverage.width; ++x, pixel += 4) {
      // White with coverage as alpha, so the vertex colour alone decides the tint.
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = coverage.values[y * coverage.width + x];
    }
  }
  page._patches.push_back(texels);
  // With a top of 10 and a height of 12 the padded area runs from -3 to 11.
  return {&page, texels, {coverage.left - 1.f, coverage.top + 1 - texels.height, texels.width, texels.height}};
}

Rect GlyphAtlas::Reserve(int width, int height) {
  if (_x + width > PageSide) {
    _x = 0;
    // The next shelf starts above the tallest glyph of the last one in row numbers, so shelves
    // cannot overlap.
    _shelfTop += std::exchange(_shelfHeight, 0);
  }
  if (_pages.empty() || _shelfTop + height > PageSide) {
    _pages.push_back(std::make_shared<Texture>(PageSide, PageSide, Bytes()));
    _pages.back()->_keepsChanging = true;
    _x = _shelfTop = _shelfHeight = 0;
  }
  _shelfHeight = std::max(_shelfHeight, height);
  return {1.f * std::exchange(_x, _x + width), 1.f * _shelfTop, 1.f * width, 1.f * height};
}

}  // namespace engine
