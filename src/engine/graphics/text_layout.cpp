/*
 * Turns a UTF-8 string and a style into positioned letters, grouped in lines that stack downwards.
 * TextLayout::Set first reads the whole string into one flat list of letters, resolving tags on
 * the way, and then fills line after line from what remains. Lines refer to letters by index
 * range, so the two lists belong together. StripTags uses the same tag reader, so it drops just
 * those tags that Set swallows when rich text is on.
 */
#include "engine/graphics/text_layout.h"

#include <charconv>

#include "engine/core/app.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

using Letters = std::span<TextLayout::Letter>;

// The space at the end belongs to the set: no break comes before a space, so spaces stay on the
// line they follow.
constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー～…‥々ゝゞヽヾ）］｝」』】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％!%),.:;?]} ";
constexpr std::u32string_view NeverLast = U"（［｛「『【〔〈《“‘([{";

constexpr std::pair<std::string_view, int> NamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},   {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};

// The whole text has to be one number that fits the type: "12px", an empty text and, for unsigned
// types, "-1" all give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
  Number number;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : NamedColors) {
    if (text == name) return Color::Hex(rgb);
  }
  const auto value = text.starts_with('#') ? ParseNumber<std::uint32_t>(text.substr(1), 16) : std::nullopt;
  if (value && text.size() == 7) return Color::Hex(static_cast<int>(*value));
  // The lowest byte is the alpha: "#FF000080" becomes 0xFF0000 with 128 / 255, about 0.5.
  if (value && text.size() == 9) return Color::Hex(static_cast<int>(*value >> 8)).WithAlpha((*value & 0xFF) / 255.f);
  return std::nullopt;
}

/// The tags that are open at some point of a rich text.
struct Markup {
  /// Removes a tag from the start of the text and applies it. Anything else in angle brackets is just text.
  bool TakeTag(std::string_view& text) {
    // For "<b>x", end is 2, the tag is "b" and "x" remains. If this fails, the text is untouched
    // and the '<' is read as a letter.
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
    if (tag.starts_with("size=")) return Open(sizes, ParseNumber<std::uint16_t>(tag.substr(5), 10));
    if (tag.starts_with("cspace=")) return Open(spacings, ParseEm(tag.substr(7)));
    if (tag == "b") return Open(fonts, std::optional(Font::Bold));
    return (tag == "/color" && Close(colors)) || (tag == "/size" && Close(sizes)) || (tag == "/b" && Close(fonts)) ||
           (tag == "/cspace" && Close(spacings));
  }

  /// A spacing such as "-0.05em", in parts of the letter's size.
  static std::optional<float> ParseEm(std::string_view text) {
    if (!text.ends_with("em")) return std::nullopt;
    text.remove_suffix(2);
    float em;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), em);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(em) : std::nullopt;
  }

  static bool Open(auto& stack, const auto& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  // A closing tag with nothing open is still swallowed rather than drawn.
  static bool Close(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  // One stack per kind of tag, the innermost value last; while a stack is empty, the style's own
  // value holds. Being separate, they may close in any order: "<b><size=40></b>" ends the bold and
  // keeps the size.
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<Font> fonts;
  std::vector<float> spacings;
};

void ReadLetters(std::string_view text, const TextStyle& style, std::vector<TextLayout::Letter>& letters) {
  Fonts& fonts = App::Get<Fonts>();
  Markup markup;
  while (!text.empty()) {
    if (style.richText && markup.TakeTag(text)) continue;
    const char32_t character = TakeCharacter(text);
    const float size = markup.sizes.empty() ? style.size : markup.sizes.back();
    letters.push_back({character, fonts.Find(character, markup.fonts.empty() ? style.font : markup.fonts.back()), size,
                       markup.colors.empty() ? std::nullopt : std::optional(markup.colors.back()),
                       style.letterSpacing + (markup.spacings.empty() ? 0 : markup.spacings.back() * size)});
  }
}

// Leaves out the spacing after the letter, so that it neither widens a line nor forces a break.
float RightEdge(const TextLayout::Letter& letter) { return letter.x + letter.glyph.advance * letter.size; }

/// Places as many of the letters as go on one line and returns their number, which leaves out a line feed.
std::size_t FillLine(Letters letters, float width) {
  constexpr float Slack = 0.01f;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == U'\n') return i;
    letters[i].x = i == 0 ? 0 : RightEdge(letters[i - 1]) + letters[i - 1].spacing;
    if (i == 0 || width <= 0) continue;
    if (CanBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
    // With letters 3 wide and a width of 10, the c of "ab cd" ends at 12, so the line returns 3,
    // the index after the space. Without such a break the word is cut at i, which is at least 1
    // here, so a wrapped line takes at least one letter and Set moves on.
    if (letters[i].character != U' ' && RightEdge(letters[i]) > width + Slack) return lastBreak > 0 ? lastBreak : i;
  }
  return letters.size();
}

}  // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t FirstIdeographic = 0x2E80;
  if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
  return before == U' ' || before >= FirstIdeographic || after >= FirstIdeographic;
}

void TextLayout::Set(std::string_view text, const TextStyle& style, float width) {
  letters.clear();
  lines.clear();
  size = {};
  wrapWidth = width;
  ReadLetters(text, style, letters);

  // The <= gives an empty text one empty line, and "a\n" a second one that begins at 2, the number
  // of letters.
  for (std::size_t begin = 0; begin <= letters.size();) {
    const std::size_t next = begin + FillLine(Letters(letters).subspan(begin), width);
    // A wrapped line is followed by the letter that did not fit, whereas a line feed is stepped
    // over.
    const bool wrapped = next < letters.size() && letters[next].character != U'\n';
    Line line{begin, next, 0, next == begin ? style.size : 0, 0};
    while (wrapped && line.end > begin && letters[line.end - 1].character == U' ') --line.end;
    if (line.end > begin) line.width = RightEdge(letters[line.end - 1]);
    for (std::size_t i = begin; i < next; ++i) line.size = std::max(line.size, letters[i].size);

    // Spacing lies between the lines only, so that the block centres on its ink.
    const float top = lines.empty() ? 0 : size.y + (style.lineSpacing - 1) * (lines.back().size + line.size) / 2;
    // Two lines of size 20 at a spacing of 1.25: the first spans 0 to 20, the second starts at 20
    // + 0.25 * 20 = 25, and the block is 45 high.
    line.baseline = top + line.size * Fonts::Ascent;
    size = {std::max(size.x, line.width), top + line.size};
    lines.push_back(line);
    begin = wrapped ? next : next + 1;
  }
}

// Going byte by byte is enough, because '<' and '>' do not occur inside a multi-byte UTF-8
// character.
std::string StripTags(std::string_view text) {
  std::string plain;
  for (Markup markup; !text.empty();) {
    if (markup.TakeTag(text)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
