#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/text.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// A character's shape in one of the typefaces.
struct Glyph {
  std::uint8_t face = 0;
  /// 0 for a character that leaves no ink.
  std::uint16_t index = 0;
  /// In ems.
  float advance = 0;
};

/// How much of each pixel a shape covers, row by row from the top.
struct Coverage {
  /// The top left corner, from the pen on the baseline; y points up.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

/// The game's typefaces, which are the system's font files. Reached with `App::Get<Fonts>()`.
class Fonts {
 public:
  static constexpr const char* SystemFolder = "/usr/share/fonts";
  /// The part of the em square that lies above the baseline.
  static constexpr float Ascent = 0.87f;

  /// Throws an error that names the first font file that is missing.
  static void RequireInstalled(const std::filesystem::path& folder = SystemFolder);

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;

  /// Falls back on the other typefaces, and then on a box.
  Glyph Find(char32_t character, Font font);

  /// The glyph at `size` pixels an em, grown by `outline` pixels all round.
  Coverage Rasterise(Glyph glyph, float size, float outline);

 private:
  FT_FaceRec_* Face(std::uint8_t face);
  Glyph Search(char32_t character, Font font);
  Coverage Fill(Glyph glyph, float size);

  FT_LibraryRec_* _library = nullptr;
  std::array<FT_FaceRec_*, 3> _faces{};
  std::unordered_map<std::uint32_t, Glyph> _found;
};

}  // namespace engine
