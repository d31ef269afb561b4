/*
 * Checks drawing by reading pixels back, and text layout by measuring it. Tests place boxes on the
 * stage's canvas, take a screenshot or capture a subtree, and compare colours at chosen points;
 * others inspect the draw list, the glyph atlas or decoded pictures directly. Points are given
 * from the centre of the screen with y pointing up, and the fixture converts them to picture rows
 * counted from the top. Expected colours and sizes are worked out by hand from the layout.
 */
#include <fstream>

#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text_layout.h"
#include "pack/frame/scratch.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr Color Red = Color::Hex(0xFF0000), Green = Color::Hex(0x00FF00), Blue = Color::Hex(0x0000FF);

// Each channel may be off by just under 0.02, about five steps of an 8-bit value, which leaves
// room for rounding and blending.
MATCHER_P(LooksLike, expected, "") {
  *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
  const Color gap{arg.r - expected.r, arg.g - expected.g, arg.b - expected.b, arg.a - expected.a};
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.02f;
}

std::shared_ptr<Texture> Paint(int side, const std::function<Color(int x, int y)>& colorAt) {
  Bytes rgba;
  for (int i = 0; i < side * side; ++i) {
    const Color color = colorAt(i % side, i / side);
    for (const float channel : {color.r, color.g, color.b, color.a})
      rgba.push_back(static_cast<std::uint8_t>(channel * 255));
  }
  return std::make_shared<Texture>(side, side, std::move(rgba));
}

class Drawing : public Stage {
 protected:
  static Node& Flat(Node& parent, Vec2 position, Vec2 size, Color color) {
    return Box(parent, position, size).Add<Image>().SetColor(color).SetRaycastTarget(true).GetNode();
  }

  Color At(int x, int y) {
    // The picture is taken at the first call and kept, so the scene has to be complete before a
    // test reads its first pixel.
    if (!shot) shot = Renderer::Screenshot();
    // The row just above the centre line is 319, so y = 0 reads that one and larger y moves up the
    // picture.
    return shot->PixelAt(568 + x, 319 - y);
  }

  std::shared_ptr<Texture> shot;
  DrawList list;
};

TEST_F(Drawing, WhatIsSeenOnTopIsWhatATouchHits) {
  // Red and green overlap between x = 10 and 50. Green is added later and would cover red there,
  // but red's own canvas sorts higher, so the point at 40 must be red.
  Flat(canvas, {0, 0}, {100, 100}, Red).Add<Canvas>(Sorting{0, 2});
  Flat(canvas, {60, 0}, {100, 100}, Green);
  Node& mask = Box(canvas, {200, 50}, {100, 40}).Add<RectMask>().GetNode();
  Flat(mask, {}, {400, 400}, Blue);

  // The mask spans y from 30 to 70 and x from 150. Blue would reach both (105, 40) and (200, 20)
  // if it were not clipped, for the eye as well as for the touch.
  for (const auto& [x, y, color] : {std::tuple{40, 0, Red}, {80, 0, Green}, {200, 60, Blue}, {105, 40, Green}}) {
    EXPECT_THAT(At(x, y), LooksLike(color));
    EXPECT_EQ(EventSystem::Raycast(Vec2{x + 568.f, y + 320.f})->Get<Image>()->GetColor(), color);
  }
  EXPECT_THAT(At(200, 20), LooksLike(Color::Black()));
  EXPECT_EQ(EventSystem::Raycast({768, 340}), nullptr);
}

TEST_F(Drawing, SpritesSortAmongCanvasesAndGroupsAndBlendsApply) {
  const Sprite white = Paint(40, [](int, int) { return Color::White(); });
  Flat(canvas, {}, {400, 100}, Red);
  App::Root().AddChild("Behind").Add<SpriteRenderer>(white, Sorting{-1, 9});
  App::Root()
      .AddChild("Glow")
      .SetX(50)
      .Add<SpriteRenderer>(white, Sorting{1, 0})
      .SetColor(Green)
      .SetBlend(Blend::Additive);
  Node& faded = Box(canvas, {100, 0}, {}).Add<CanvasGroup>().SetAlpha(0.5f).GetNode();
  // The alphas of nested groups multiply to 0.25, so a quarter of blue lies over three quarters of
  // red.
  Flat(faded, {}, {20, 20}, Blue).Add<CanvasGroup>().SetAlpha(0.5f);

  EXPECT_THAT(At(0, 0), LooksLike(Red));
  EXPECT_THAT(At(50, 0), LooksLike(Color{1, 1, 0, 1}));
  EXPECT_THAT(At(100, 0), LooksLike(Color{0.75f, 0, 0.25f, 1}));
}

TEST_F(Drawing, SlicesTilesAndFillsKeepThePictureUpright) {
  // Twenty units square: a red band four deep at the top, a green one at the left, and blue elsewhere.
  const Sprite sprite = Paint(40, [](int x, int y) { return y < 8 ? Red : x < 8 ? Green : Blue; });
  // Borders of six units hold both bands, which keep their depth of four. Stretched with the box,
  // the red band would be 40 deep and also cover y = 90.
  Box(canvas, {-300, 0}, {200, 200}).Add<Image>(sprite).SetSliced(Insets::All(6));
  // The offset moves the tiles ten units to the right: green bands start at -40 and -20, and -48
  // shows the blue of a tile cut off by the box.
  Box(canvas, {0, 0}, {100, 100}).Add<Image>(sprite).SetTiled({10, 0});
  // The picture is stretched over the full box and then cut: red reaches down to y = 60, and below
  // the middle nothing is drawn.
  Box(canvas, {300, 0}, {200, 200}).Add<Image>(sprite).SetFill(Image::Fill::FromTop).SetFillAmount(0.5f);

  const std::tuple<int, int, Color> expected[] = {{-300, 98, Red},  {-300, 90, Blue},          {-399, 0, Green},
                                                  {-390, 0, Blue},  {-39, -45, Green},         {-19, -45, Green},
                                                  {-48, -45, Blue}, {-30, -32, Red},           {300, 70, Red},
                                                  {300, 40, Blue},  {300, -10, Color::Black()}};
  for (const auto& [x, y, color] : expected) EXPECT_THAT(At(x, y), LooksLike(color)) << x << ", " << y;
}

TEST_F(Drawing, FilteringLeavesNoDarkFringeAndNoSparkle) {
  Flat(canvas, {}, {600, 600}, Color::White());
  // Filtering across the edge mixes white with transparent texels. Their hidden colour must not
  // darken the result, so the seam stays white on white.
  Box(canvas, {}, {100, 100}).Add<Image>(Paint(4, [](int x, int) { return x < 2 ? Color::White() : Color::Clear(); }));
  // Eight texels fall on one pixel, two of them white, so each pixel has to average to 0.25.
  // Reading single texels would give black or white.
  Box(canvas, {200, 0}, {32, 32}).Add<Image>(Paint(256, [](int x, int) {
    return x % 4 < 1 ? Color::White() : Color::Black();
  }));

  for (int x = -10; x < 10; ++x) {
    EXPECT_THAT(At(x, 0), LooksLike(Color::White()));
    EXPECT_THAT(At(200 + x, 0), LooksLike(Color{0.25f, 0.25f, 0.25f, 1}));
  }
}

TEST_F(Drawing, TilesFromASheetMeetWithoutASeam) {
  const Rect member{4, 4, 8, 8};
  const Bytes png =
      Paint(16, [&](float x, float y) { return member.Contains({x, y}) ? Green : Color::Clear(); })->EncodePng();
  const pack::Scratch folder;
  const std::string file = folder / "sheet.png";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is opened as a texture.
  std::ofstream(file, std::ios::binary) << std::string(png.begin(), png.end());
  // The shift of 0.3 keeps tile edges off the pixel grid, where filtering could pull in the clear
  // texels around the member. A tile is 12 pixels wide, so the diagonal crosses several edges.
  Box(canvas, {0.3f, 0}, {40, 40}).SetScale(3).Add<Image>(Sprite(Texture::Open(file, {member}), member)).SetTiled();

  for (int x = -20; x < 20; ++x) EXPECT_THAT(At(x, x), LooksLike(Green));
  std::filesystem::remove(file);
  EXPECT_THROW(Texture::Open(file), std::runtime_error);
}

TEST_F(Drawing, BatchesByTextureAndDropsWhatIsOutOfSight) {
  const Sprite sprite = Paint(4, [](int, int) { return Red; });
  for (int i = 0; i < 100; ++i)
    Box(canvas, {i * 100.f, 0}, {20, 20}).Add<Image>(sprite).SetBlend(i % 2 ? Blend::Additive : Blend::Normal);
  Box(canvas, {0, 2000}, {100, 40}).Add<Text>("見えない");
  Box(canvas, {}, {20, 20}).SetActive(false).Add<Image>();

  list.BuildScreen(Screen::Size());
  // The right edge of the screen is at 568, so only the boxes at 0 to 500 are in sight; the one at
  // 600 begins at 590. Changing the blend must not split the batch, and text out of sight must not
  // fill the atlas.
  EXPECT_EQ(list.QuadCount(), 6);
  EXPECT_EQ(list.DrawCalls(), 1);
  EXPECT_EQ(App::Get<GlyphAtlas>().Count(), 0);
}

TEST_F(Drawing, AnInactiveSubtreeBecomesAPictureThatSurvivesPng) {
  Flat(canvas, {}, {1000, 600}, Green);
  Node& card = Box(canvas, {900, 0}, {60, 40}).SetScale(0).SetActive(false);
  Flat(card, {-15, 10}, {30, 20}, Red.WithAlpha(0.5f));

  // The capture ignores that the card is inactive, scaled to zero and off the screen. At scale 2
  // its 60 by 40 units become 120 by 80 pixels, without the green box behind.
  const Bytes png = Renderer::Capture(card, 2)->EncodePng();
  const auto picture = Texture::Decode(png);
  EXPECT_EQ(Sprite(picture).Pixels().Size(), (Vec2{120, 80}));
  EXPECT_THAT(picture->PixelAt(10, 10), LooksLike(Red.WithAlpha(0.5f)));
  EXPECT_EQ(picture->PixelAt(10, 70).a, 0);

  for (const std::size_t kept : {std::size_t{0}, std::size_t{20}, png.size() / 2}) {
    EXPECT_THROW(Texture::Decode(std::span(png).first(kept)), std::runtime_error);
  }
  EXPECT_THROW(Sprite::Load("No/such"), std::runtime_error);
}

TEST_F(Drawing, AHugePictureIsRefusedByItsHeader) {
  Bytes png = Texture(1, 1, {}).EncodePng();
  // These bytes lie in the width and height of the PNG header, so a picture of one pixel now
  // claims 65281 on each side. It has to be refused before memory for that size is requested.
  png[18] = png[22] = 0xFF;
  const Bytes jpeg{0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0xFF, 0, 0xFF, 0, 1, 1, 0x11, 0, 0xFF, 0xDA, 0, 2};
  for (const Bytes& picture : {png, jpeg}) {
    EXPECT_THAT([&] { Texture::Decode(picture); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large")));
  }
}

TEST_F(Drawing, ACanvasCoversTheScreenUnlessItEndsUpInsideAnother) {
  Screen::SetSize({2048, 1536});
  const auto build = [](Node& node) -> Canvas& { return node.Stretch(Insets::All(10)).Add<Canvas>(); };
  Frames(1);
  Node& inner = Instantiate(build, canvas).GetNode();

  // The width of 1136 is kept and the height follows the screen: 1536 * 1136 / 2048 = 852. The
  // inner canvas only loses its insets, 1136 - 20 = 1116, and is not scaled again.
  EXPECT_NEAR(canvas.Size().y, 852, 0.01);
  EXPECT_NEAR(Placement::Of(canvas).Bounds().width, 2048, 0.01);
  EXPECT_NEAR(inner.Size().x, 1116, 0.01);
  EXPECT_EQ(inner.Scale(), (Vec2{1, 1}));
}

TEST_F(Drawing, TextIsCentredAndShrinksIntoItsBox) {
  // Returns the rectangle of pixels that are at least half opaque. The frame is wider than the
  // text box, so an outline or overflowing letters still show in the capture.
  const auto inkOf = [&](const std::string& text, const TextStyle& style) {
    Node& frame = Box(canvas, {}, {400, 100});
    Box(frame, {}, {200, 100}).Add<Text>(text, style);
    const auto picture = Renderer::Capture(frame);
    Vec2 min{400, 100}, max;
    for (int i = 0; i < 400 * 100; ++i) {
      if (picture->PixelAt(i % 400, i / 400).a < 0.5f) continue;
      min = {std::min(min.x, 1.f * (i % 400)), std::min<float>(min.y, i / 400)};
      max = {std::max(max.x, 1.f + i % 400), std::max<float>(max.y, 1 + i / 400)};
    }
    return Rect::Between(min, max);
  };
  for (const Font font : {Font::Rounded, Font::Bold}) {
    const Rect plain = inkOf("田中", {.size = 60, .font = font});
    EXPECT_NEAR(plain.Center().y, 50, 1.5);
    EXPECT_NEAR(inkOf("田中", {.size = 60, .font = font, .outlineWidth = 6}).width, plain.width + 12, 1);
    // Eight letters of 60 need 480 units, so the text has to shrink until its ink nearly fills the
    // 200 of the box.
    EXPECT_NEAR(inkOf("田中田中田中田中", {.size = 60, .font = font}).width, 196, 4);
  }
}

TEST_F(Drawing, GlyphsAreKeptWhileTheScaleMovesAndRemadeOnceItRests) {
  Node& dialog = Box(canvas, {}, {200, 50}).Add<Text>("あ").GetNode();
  const auto drawAt = [&](float scale) {
    dialog.SetScale(scale);
    list.BuildScreen(Screen::Size() * 2);
    return App::Get<GlyphAtlas>().Count();
  };
  // A changing scale must reuse the one glyph it has; a new one for each step would fill the atlas
  // during an animation.
  for (int step = 1; step <= 10; ++step) EXPECT_EQ(drawAt(step / 10.f), 1);
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(drawAt(1), 1);
  for (int frame = 0; frame < 10; ++frame) drawAt(2);
  EXPECT_EQ(drawAt(2), 2);

  const auto quad = list.Vertices();
  // One texel of the atlas must cover exactly one pixel, which shows that the new glyph was made
  // for the size at which it is drawn.
  EXPECT_NEAR(quad[1].position.x - quad[0].position.x,
              (quad[1].uv.x - quad[0].uv.x) * list.Batches()[0].texture->Width(), 0.01);
}

TEST_F(Drawing, TextsMeasureAsExpected) {
  // At size 20 a full-width letter takes 20 and a half-width one 10. Spacing counts only between
  // letters: two letters with 4 give 44. Tags that are switched off or malformed are measured as
  // plain text, and broken UTF-8 still takes up room.
  const std::tuple<std::string, TextStyle, Vec2> cases[] = {
      {"あ\u3000い\u2000", {.size = 20}, {70, 20}},
      {"あ\u3000い\u2000", {.size = 20, .font = Font::Bold}, {70, 20}},
      {"あい\nう", {.size = 20, .lineSpacing = 1.5f, .letterSpacing = 4}, {44, 50}},
      {"<color=#ff0000>あ</color><size=40>い</size></b>", {.size = 20, .richText = true}, {60, 40}},
      {"<b>", {.size = 20}, {30, 20}},
      {"<size=x>", {.size = 20, .richText = true}, {80, 20}},
      {"<cspace=-0.25em>ああ</cspace>あ", {.size = 20, .letterSpacing = 1, .richText = true}, {52, 20}},
      {"<cspace=1>", {.size = 20, .richText = true}, {100, 20}},
      {"\xE3\x81", {.size = 20}, {20, 20}},
      {"\xFF\xC0\x80あ", {.size = 20}, {60, 20}},
  };
  for (const auto& [text, style, size] : cases)
    EXPECT_EQ(Box(canvas, {}, {}).Add<Text>(text, style).PreferredSize(), size) << text;
}

TEST_F(Drawing, LinesBreakWhereAReaderWould) {
  // The width of 80 holds four full-width or eight half-width letters. A full stop may not begin a
  // line, so it takes the letter before it along, and an opening bracket may not end one. The
  // space at a break belongs to neither line, and an empty line is kept.
  const std::pair<std::string, std::u32string> cases[] = {
      {"あいうえおか", U"あいうえ|おか|"},  {"あいうえ。お", U"あいう|え。お|"}, {"あいう「え」", U"あいう|「え」|"},
      {"one two three", U"one two|three|"}, {"abcdefghij", U"abcdefgh|ij|"},     {"あ\n\nい", U"あ||い|"}};
  for (const auto& [text, expected] : cases) {
    TextLayout layout;
    layout.Set(text, {.size = 20}, 80);
    std::u32string lines;
    for (const TextLayout::Line& line : layout.lines) {
      for (std::size_t i = line.begin; i < line.end; ++i) lines += layout.letters[i].character;
      lines += U'|';
    }
    EXPECT_TRUE(lines == expected) << text;
  }
}

TEST(Fonts, AMissingOneIsNamedWithItsPackage) {
  // The error has to name the package to install, not just the missing font.
  EXPECT_THAT([] { Fonts::RequireInstalled("/nowhere"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-motoya-l-maruberi")));
}

}  // namespace
}  // namespace engine
