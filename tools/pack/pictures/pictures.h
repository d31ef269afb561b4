#pragma once

#include "pack/frame/files.h"

namespace pack {

/// Where drawings that several pictures share are kept.
inline constexpr std::string_view ArtFolder = "assets/art";

/// How pictures are drawn.
struct PictureOptions {
  /// Pixels to an SVG unit, unless the root says `data-scale`.
  double scale = 1;
  fs::path art = ArtFolder;
};

/// The pictures of a sheet in one PNG, with the JSON that says where each lies: `{"id": [x, y, w, h]}`.
struct Atlas {
  Bytes png;
  std::string json;
};

/// What every job that draws pictures depends on, besides its own sources.
inline std::vector<fs::path> PictureInputs() { return {ArtFolder, "tools/pack/pictures"}; }

/// Whether the root of an SVG file has `data-sheet`, which makes each `<svg id>` child a picture of its own.
bool IsSheet(const fs::path& svg);

/// Draws an SVG file as a PNG.
Bytes RenderSvg(const fs::path& svg, const PictureOptions& options = {});

/// Draws each picture of a sheet as its own PNG, named by its id alone.
Files RenderSheetPictures(const fs::path& svg, const PictureOptions& options = {});

/// Lays the pictures of a sheet out on shelves and draws them at once.
Atlas RenderAtlas(const fs::path& svg, const PictureOptions& options = {});

}  // namespace pack
