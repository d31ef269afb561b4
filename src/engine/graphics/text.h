#pragma once

#include <optional>
#include <string>

#include "engine/graphics/image.h"

namespace engine {

enum class Font { Rounded, Bold };

/// What happens to a line that is wider than its rectangle.
enum class Overflow {
  Shrink,  ///< The type gets smaller until all lines fit the width and the height.
  Wrap,    ///< Lines break, minding Japanese punctuation.
  Spill,
};

struct TextStyle {
  float size = 28;
  Color color = Color::Black();
  Font font = Font::Rounded;
  /// Where the text sits in its rectangle; one of `Anchor`.
  Vec2 align = Anchor::Center;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  Overflow overflow = Overflow::Shrink;
  float lineSpacing = 1.25f;
  float letterSpacing = 0;
  /// Reads <color=#rrggbb>, <size=n>, <cspace=nem> and <b>. Leave it off for what a player or the server typed.
  bool richText = false;
};

struct TextLayout;

/// UTF-8 text, drawn sharp at the screen's resolution. A rectangle that is 0 along an axis sets no limit there.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  const std::string& GetText() const { return _text; }
  Text& SetText(std::string_view text);

  TextStyle Style() const;
  Text& SetStyle(const TextStyle& style);
  Text& SetFontSize(float size);
  Text& SetOutlineColor(Color color);

  /// The size that the text needs unshrunk; wrapped text keeps to its node's present width.
  Vec2 PreferredSize() const;
  /// The text as it reads, without the tags of rich text.
  std::string PlainText() const;
  /// Replaces the plain text, for a text that draws only a part of what the player reads.
  void SetReading(std::string reading) { _reading = std::move(reading); }

  void Draw(Painter& painter) override;

 private:
  const TextLayout& LayoutIn(Vec2 box) const;
  float ChooseRasterScale(const Painter& painter);

  std::string _text;
  std::optional<std::string> _reading;
  TextStyle _style;
  mutable std::unique_ptr<TextLayout> _layout;
  mutable bool _stale = true;
  Affine _lastTransform{{}, {}, {}};
  float _rasterScale = 0;
  int _steadyFrames = 0;
};

}  // namespace engine
