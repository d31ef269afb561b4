#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/fonts.h"

namespace engine {

/// Whether a line may end between the two characters: at spaces and within Japanese, but never so that a line starts
/// with closing punctuation or a small kana, or ends with an opening bracket.
bool CanBreakBetween(char32_t before, char32_t after);

/// A text set in lines, at its full size.
struct TextLayout {
  struct Letter {
    char32_t character;
    Glyph glyph;
    float size;
    std::optional<Color> color;
    /// The gap before the next letter.
    float spacing = 0;
    /// From the start of its line.
    float x = 0;
  };

  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
    float size;
    /// Down from the top of the first line.
    float baseline;
  };

  /// A `width` of 0 wraps nothing.
  void Set(std::string_view text, const TextStyle& style, float width);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  Vec2 size;
  float wrapWidth = 0;
};

/// The rich text without its tags.
std::string StripTags(std::string_view text);

}  // namespace engine
