/*
 * Turns SVG files into PNGs by composing a new document and handing it to rsvg-convert. A plain
 * file is redrawn whole at its scale. A sheet is first split by ReadSheet into sprites and shared
 * content; then each sprite is drawn alone, or Shelve gives them all places in one atlas. Sheets
 * are composed in pixels, with the scale inside the body, while plain files leave scaling to the
 * converter's zoom. Each drawing goes through the cache.
 */
#include "pack/pictures/pictures.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "pack/frame/tools.h"
#include "pack/pictures/svg.h"

namespace pack {
namespace {

/// Empty pixels around each picture of an atlas, so that filtering never picks up a neighbour.
constexpr int Padding = 4;
constexpr int LargestAtlas = 8192;

struct Size {
  int width = 0;
  int height = 0;
};

struct Sprite {
  std::string id;
  // A view into the Svg's own text, so the Svg must outlive the sprite.
  std::string_view text;
  Size size;
  int x = 0;
  int y = 0;
};

/// A sheet's pictures, and everything else in it, which they share.
struct Sheet {
  std::vector<Sprite> sprites;
  std::string shared;
};

double ScaleOf(const Svg& svg, const PictureOptions& options) {
  return svg.Root().attributes.contains("data-scale") ? svg.Number(svg.Root(), "data-scale") : options.scale;
}

Size PixelSize(const Svg& svg, const SvgElement& element, double scale) {
  const auto pixels = [&](const char* name) {
    // Rounds up so that no part of a pixel is cut off: 10.2 units at scale 2 make 21 pixels. The
    // small subtraction absorbs floating-point noise: 1.1 times 100 comes out just above 110 and
    // would otherwise give 111.
    return static_cast<int>(std::ceil(svg.Number(element, name) * scale - 1e-6));
  };
  return {pixels("width"), pixels("height")};
}

Bytes Rasterise(const Svg& svg, const std::string& document, double zoom) {
  // The recipe holds the zoom and the whole document, shared art included, so a change to any of
  // them draws the picture anew.
  return Cached(fmt::format("svg {} {}", zoom, document), [&] {
    const Scratch scratch;
    WriteFile(scratch / "in.svg", document);
    try {
      RunTool({"rsvg-convert", "--zoom", fmt::to_string(zoom), "-o", scratch / "out.png", scratch / "in.svg"});
    } catch (const std::exception& error) {
      // The converter sees only a scratch copy, so the error is tied to the real source here.
      throw SourceError(svg.File(), 0, error.what());
    }
    return ReadBytes(scratch / "out.png");
  });
}

/// Draws `body`, whose coordinates are pixels, in place of the sheet's own contents.
Bytes RasteriseSheet(const Svg& svg, Size size, std::string_view body) {
  const std::string document = svg.Document({{"width", fmt::to_string(size.width)},
                                             {"height", fmt::to_string(size.height)},
                                             {"viewBox", fmt::format("0 0 {} {}", size.width, size.height)}},
                                            body);
  return Rasterise(svg, document, 1);
}

Sheet ReadSheet(const Svg& svg, double scale) {
  Sheet sheet;
  std::set<std::string> ids;
  for (const SvgElement& child : svg.Children()) {
    if (child.name != "svg") {
      // These parts end up inside <defs>, so a shape among them shows only where a picture uses
      // it.
      sheet.shared += svg.TextOf(child);
      continue;
    }
    const auto id = child.attributes.find("id");
    // Ids go into the atlas's JSON as they stand, so quotes and backslashes are refused. A failed
    // insert reveals a duplicate.
    if (id == child.attributes.end() || id->second.find_first_of("\"\\") != std::string::npos ||
        !ids.insert(id->second).second) {
      throw SourceError(svg.File(), child.line, "a picture of a sheet needs an id of its own");
    }
    if (child.attributes.contains("x") || child.attributes.contains("y")) {
      throw SourceError(svg.File(), child.line, "a picture of a sheet has no x or y: the packer places it");
    }
    sheet.sprites.push_back({id->second, svg.TextOf(child), PixelSize(svg, child, scale)});
  }
  if (sheet.sprites.empty()) throw SourceError(svg.File(), svg.Root().line, "the sheet has no <svg> child");
  sheet.shared = fmt::format("<defs>{}</defs>", sheet.shared);
  return sheet;
}

std::string Placed(const Sprite& sprite, double scale) {
  // The scale applies first and the shift second: at scale 2 and x 4, a point at 5 units lands on
  // pixel 14.
  return fmt::format("<g transform=\"translate({} {}) scale({})\">{}</g>", sprite.x, sprite.y, scale, sprite.text);
}

/// Places the sprites in rows, tallest first, in an area that is roughly square.
Size Shelve(std::vector<Sprite>& sprites) {
  // Ids break ties between equal heights, so the layout doesn't depend on the order in the file.
  std::ranges::sort(sprites, {}, [](const Sprite& sprite) { return std::pair(-sprite.size.height, sprite.id); });
  double area = 0;
  int widest = 0;
  for (const Sprite& sprite : sprites) {
    area += static_cast<double>(sprite.size.width + Padding) * (sprite.size.height + Padding);
    widest = std::max(widest, sprite.size.width);
  }
  // Even the widest sprite fits a fresh row. Four sprites of 60x60 cover 4 * 64 * 64 = 16384,
  // whose root is 128; times 1.15 that is 147, and the limit becomes 151. Two fit in a row, and
  // the atlas measures 132x132.
  const int limit = std::max(widest, static_cast<int>(std::sqrt(area) * 1.15)) + Padding;

  Size used;
  int x = Padding;
  int y = Padding;
  for (Sprite& sprite : sprites) {
    if (x + sprite.size.width > limit) {
      x = Padding;
      // The used height already includes the padding below the row above.
      y = used.height;
    }
    sprite.x = x;
    sprite.y = y;
    x += sprite.size.width + Padding;
    used = {std::max(used.width, x), std::max(used.height, y + sprite.size.height + Padding)};
  }
  return used;
}

}  // namespace

// No art folder is needed, because art is loaded only when a document is composed.
bool IsSheet(const fs::path& svg) { return Svg(svg, {}).Root().attributes.contains("data-sheet"); }

Bytes RenderSvg(const fs::path& file, const PictureOptions& options) {
  const Svg svg(file, options.art);
  std::string body;
  for (const SvgElement& child : svg.Children()) body += svg.TextOf(child);
  return Rasterise(svg, svg.Document({}, body), ScaleOf(svg, options));
}

Files RenderSheetPictures(const fs::path& file, const PictureOptions& options) {
  const Svg svg(file, options.art);
  const double scale = ScaleOf(svg, options);
  const Sheet sheet = ReadSheet(svg, scale);
  Files pictures;
  for (const Sprite& sprite : sheet.sprites) {
    // The others stay in reach of <use>.
    std::string others;
    // The sprite itself is left out, or its ids would occur twice in the document.
    for (const Sprite& other : sheet.sprites) others += &other == &sprite ? "" : other.text;
    const std::string body = fmt::format("{}<defs>{}</defs>{}", sheet.shared, others, Placed(sprite, scale));
    pictures[sprite.id] = RasteriseSheet(svg, sprite.size, body);
  }
  return pictures;
}

Atlas RenderAtlas(const fs::path& file, const PictureOptions& options) {
  const Svg svg(file, options.art);
  const double scale = ScaleOf(svg, options);
  Sheet sheet = ReadSheet(svg, scale);
  const Size size = Shelve(sheet.sprites);
  if (std::max(size.width, size.height) > LargestAtlas) {
    throw SourceError(file, 0, fmt::format("the sheet would be {}x{} pixels: split it", size.width, size.height));
  }
  std::string body = sheet.shared;
  std::vector<std::string> entries;
  for (const Sprite& s : sheet.sprites) {
    body += Placed(s, scale);
    // Entries follow the order of the shelves, since Shelve has sorted the sprites.
    entries.push_back(fmt::format("  \"{}\": [{}, {}, {}, {}]", s.id, s.x, s.y, s.size.width, s.size.height));
  }
  return {RasteriseSheet(svg, size, body), fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"))};
}

}  // namespace pack
