#pragma once

#include <unordered_map>

#include "engine/graphics/fonts.h"

namespace engine {

/// Keeps the glyphs that have been drawn, at the sizes at which they were drawn, on a few shared textures.
class GlyphAtlas {
 public:
  /// Larger type is stretched.
  static constexpr float MaxSize = 320;

  struct Entry {
    Texture* page = nullptr;
    Rect texels;
    /// In pixels from the pen on the baseline.
    Rect area;
  };

  /// Both figures are in pixels.
  const Entry& Get(Glyph glyph, float size, float outline);
  std::size_t Count() const { return _entries.size(); }

  /// Starts afresh once too much has piled up. Not while a draw list that uses the pages waits to be shown.
  void Trim();

 private:
  Entry Store(const Coverage& coverage);
  Rect Reserve(int width, int height);

  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<std::shared_ptr<Texture>> _pages;
  int _x = 0;
  int _shelfTop = 0;
  int _shelfHeight = 0;
};

}  // namespace engine
