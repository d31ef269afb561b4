/*
 * Finds characters in the system's fonts and turns their outlines into pixel coverage with
 * FreeType. A lookup tries the typefaces in order of preference and remembers the answer, with its
 * advance in ems, so one glyph serves at any size. Rasterising loads that glyph again, scales and
 * thickens its outline and copies out the bitmap; for an outlined glyph it does so at a finer
 * scale and then grows the shape. Font files are opened when first needed and stay open as long as
 * the object lives.
 */
#include "engine/graphics/fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

struct Typeface {
  const char* file;
  const char* package;
  /// Added to every stroke, in ems.
  float extraWeight;
};

// These values index both Typefaces and the opened faces, so their order must match the table
// below.
enum : std::uint8_t { RoundedFace, PlainFace, BoldFace };

constexpr Typeface Typefaces[] = {
    {"truetype/motoya-l-maruberi/MTLmr3m.ttf", "fonts-motoya-l-maruberi", 0.016f},
    {"opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk", 0.012f},
    {"opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk", 0},
};

/// Spaces whose width, in ems, must not depend on the typeface.
constexpr std::pair<char32_t, float> FixedSpaces[] = {
    {U'\t', 1},     {U'\u2000', 0.5f}, {U'\u2001', 1}, {U'\u2002', 0.5f}, {U'\u2003', 1},
    {U'\u3000', 1}, {U'\u200B', 0},    {U'\u200D', 0}, {U'\uFE0F', 0},    {U'\uFEFF', 0}};

/// An outline is measured from a picture of the glyph that is this many times finer.
constexpr int Fineness = 3;

/// Everything within `radius` pixels of the fine shape. Unlike a stroked path, it has no holes where strokes crowd.
Coverage Grow(const Coverage& fine, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  // Rounds down below zero too: -4 becomes -2, where integer division would give -1 and cut into
  // the margin.
  const auto coarse = [](int value) { return static_cast<int>(std::floor(1.f * value / Fineness)); };
  // The margin holds the largest disc on every side, which is why stampDisc needs no bounds check.
  // A fine width of 30 and a radius of 2 give a reach of 3 and 10 + 2 + 6 = 18 columns.
  Coverage grown{coarse(fine.left) - reach, coarse(fine.top) + 1 + reach, fine.width / Fineness + 2 + 2 * reach,
                 fine.height / Fineness + 2 + 2 * reach};
  grown.values.resize(static_cast<std::size_t>(grown.width) * grown.height);

  const auto at = [&](int x, int y) {
    // Outside counts as empty, so ink at the bitmap's border is treated as an edge.
    return x < 0 || y < 0 || x >= fine.width || y >= fine.height ? 0 : fine.values[y * fine.width + x];
  };
  const auto stampDisc = [&](Vec2 center, float discRadius, int extent) {
    const int column = static_cast<int>(center.x);
    const int row = static_cast<int>(center.y);
    for (int y = row - extent; y <= row + extent; ++y) {
      for (int x = column - extent; x <= column + extent; ++x) {
        std::uint8_t& value = grown.values[y * grown.width + x];
        if (value == 255) continue;
        const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - center;
        // Coverage fades over one pixel at the rim: for a radius of 2 it is 1 at a distance of 1.5
        // and 0 at 2.5.
        const float covered = discRadius + 0.5f - std::sqrt(offset.x * offset.x + offset.y * offset.y);
        // Taking the larger value keeps overlapping discs from adding up.
        value = std::max(value, static_cast<std::uint8_t>(std::clamp(covered, 0.f, 1.f) * 255));
      }
    }
  };

  constexpr int Inked = 64;
  for (int y = 0; y < fine.height; ++y) {
    for (int x = 0; x < fine.width; ++x) {
      if (at(x, y) < Inked) continue;
      // Pixels inside the shape fill just the cell they lie in, since the discs of the edge pixels
      // cover the surroundings. This saves most of the stamping in thick strokes.
      const bool onEdge = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) < 255;
      const Vec2 center{(fine.left + x + 0.5f) / Fineness - grown.left, grown.top - (fine.top - y - 0.5f) / Fineness};
      // The fine pixel's own coverage shifts the rim: a full one adds a sixth of a pixel, a half
      // covered one almost nothing.
      stampDisc(center, radius + (at(x, y) / 255.f - 0.5f) / Fineness, onEdge ? reach : 0);
    }
  }
  return grown;
}

}  // namespace

void Fonts::RequireInstalled(const std::filesystem::path& folder) {
  for (const Typeface& typeface : Typefaces) {
    const std::filesystem::path file = folder / typeface.file;
    if (std::filesystem::exists(file)) continue;
    throw std::runtime_error(fmt::format("the font {} is missing; install {}", file.string(), typeface.package));
  }
}

Fonts::Fonts() {
  // Comes first, so that a missing file is reported by name along with the package to install.
  RequireInstalled();
  if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start FreeType");
}

// Also closes the faces that were opened with this library.
Fonts::~Fonts() { FT_Done_FreeType(_library); }

FT_Face Fonts::Face(std::uint8_t face) {
  if (!_faces.at(face)) {
    const auto file = std::filesystem::path(SystemFolder) / Typefaces[face].file;
    if (FT_New_Face(_library, file.c_str(), 0, &_faces[face]) != 0)
      throw std::runtime_error("cannot read the font " + file.string());
  }
  return _faces[face];
}

Glyph Fonts::Find(char32_t character, Font font) {
  // The lowest bit tells bold from the rest: a bold U+0041 has the key 0x83.
  const std::uint32_t key = character << 1 | (font == Font::Bold);
  const auto found = _found.find(key);
  // A fallback is stored under the character that was asked for, so a missing one is searched for
  // once.
  return found != _found.end() ? found->second : _found[key] = Search(character, font);
}

Glyph Fonts::Search(char32_t character, Font font) {
  for (const auto& [space, width] : FixedSpaces) {
    if (character == space) return {.advance = width};
  }
  // Must follow the fixed spaces, or the tab would lose its width.
  if (character < U' ') return {};

  const auto order = font == Font::Bold ? std::array{BoldFace, RoundedFace} : std::array{RoundedFace, PlainFace};
  for (const std::uint8_t candidate : order) {
    const FT_Face face = Face(candidate);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // FreeType gives index 0 for a character the face lacks. Unscaled loading leaves the advance
    // in font units, so 500 of 1000 become 0.5 em.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
    const bool inked = face->glyph->outline.n_points > 0;
    return {candidate, static_cast<std::uint16_t>(inked ? index : 0),
            1.f * face->glyph->advance.x / face->units_per_EM};
  }
  // The box itself may be missing too; returning an empty glyph then ends the recursion.
  return character == U'□' ? Glyph{} : Search(U'□', font);
}

Coverage Fonts::Rasterise(Glyph glyph, float size, float outline) {
  // The radius stays in final pixels, because Grow itself brings the finer picture back to scale.
  return outline > 0 ? Grow(Fill(glyph, size * Fineness), outline) : Fill(glyph, size);
}

Coverage Fonts::Fill(Glyph glyph, float size) {
  const FT_Face face = Face(glyph.face);
  // The steps below change the loaded outline in place, so each call has to load it afresh.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return {};

  // Scaled by hand, because FreeType rounds the size of some fonts to whole pixels.
  FT_Outline& outline = face->glyph->outline;
  // Font units to 64ths of a pixel, as 16.16 fixed point: at size 20 and 1000 units an em the
  // factor is 1.28, and a whole em becomes 1280, or 20 pixels.
  const auto scale = static_cast<FT_Fixed>(size * 64 / face->units_per_EM * 0x10000);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&outline, &matrix);
  const auto weight = static_cast<FT_Pos>(Typefaces[glyph.face].extraWeight * size * 64);
  FT_Outline_Embolden(&outline, weight);
  // Emboldening extends the shape to the right and upwards; moving it back by half spreads the
  // weight evenly.
  FT_Outline_Translate(&outline, -weight / 2, -weight / 2);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Coverage coverage{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                    static_cast<int>(bitmap.rows)};
  for (int row = 0; row < coverage.height; ++row) {
    // Rows may be padded, so they are found by the pitch and copied one at a time.
    const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    coverage.values.insert(coverage.values.end(), first, first + coverage.width);
  }
  return coverage;
}

}  // namespace engine
