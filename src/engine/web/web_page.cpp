/*
 * Lays out an HTML page with litehtml and turns its drawing callbacks into nodes through a
 * `PageBuilder`. Parsing returns the addresses of pictures and style sheets that the page wants;
 * the caller supplies their contents. Since imported sheets are read while parsing, a sheet takes
 * effect in the next parse after it was supplied, and may then ask for more. Building needs a
 * parsed document, and finding a fragment needs one that has been built, as only then do elements
 * have places. Resources and typefaces are kept from one parse to the next.
 */
#include "engine/web/web_page.h"

#include <litehtml/litehtml.h>
// Needs the rest of the library first.
#include <litehtml/el_anchor.h>

#include "engine/core/app.h"
#include "engine/core/utf8.h"
#include "engine/graphics/text_layout.h"
#include "engine/web/address.h"

namespace engine {
namespace {

namespace lh = litehtml;

constexpr int DefaultFontSize = 24;
// The lightest weight that gets the bold font; anything below uses the rounded one.
constexpr int BoldWeight = 600;
constexpr float GlyphBoxHeight = 1.2f;

// The master sheet, which a page's own rules override. An element it doesn't name keeps the
// initial inline display of CSS. Sizes in em scale from the default font size, so an h1 directly
// in the body gets 1.5 * 24 = 36.
constexpr const char* DefaultStyles = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form, address,
header, footer, main, nav, section, article, aside, figure, figcaption { display: block; }
head, title, meta, link, style, script, template { display: none; }
html { width: 100%; height: 100%; position: relative; }
body { margin: 16px; line-height: 1.5; }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin-top: 0.7em; margin-bottom: 0.7em; }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold; }
h1 { font-size: 1.5em; } h2 { font-size: 1.25em; } h3 { font-size: 1.1em; } small { font-size: 0.85em; }
a:link { color: #0645AD; text-decoration: underline; } u { text-decoration: underline; }
br { display: block; } img { display: inline-block; } pre { white-space: pre-wrap; }
hr { margin: 0.7em 0; border-top: 2px solid #BBBBBB; }
ul, ol { padding-left: 1.6em; } ul { list-style-type: disc; } ol { list-style-type: decimal; }
li { display: list-item; } dd, blockquote { margin-left: 1.6em; } center, th { text-align: center; }
table { display: table; border-collapse: separate; border-spacing: 2px; } caption { display: table-caption; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
tr { display: table-row; } td, th { display: table-cell; padding: 2px; vertical-align: middle; }
)css";

Color ToColor(const lh::web_color& color) { return Color::Rgb(color.red, color.green, color.blue, color.alpha); }
Rect ToRect(const lh::position& box) { return {1.f * box.x, 1.f * box.y, 1.f * box.width, 1.f * box.height}; }

/// The library hands this back with each thing to draw.
PageBuilder& BuilderOf(lh::uint_ptr handle) { return *reinterpret_cast<PageBuilder*>(handle); }

// Relies on the order of the library's styles, in which none and hidden come before those that
// draw.
bool IsDrawn(const lh::border& border) { return border.width > 0 && border.style > lh::border_style_hidden; }

/// An <a> element that leaves a button wherever it is drawn.
class LinkElement final : public lh::el_anchor {
 public:
  LinkElement(const lh::document::ptr& document, const std::string& base) : el_anchor(document), _base(base) {}

  void draw(lh::uint_ptr builder, int x, int y, const lh::position* clip) override {
    // Comes first, so the link's own background stays on the page and what is drawn over the box
    // later goes into the button.
    el_anchor::draw(builder, x, y, clip);
    const char* href = get_attr("href");
    // An anchor without an address is only a place to jump to and gets no button.
    if (!href) return;

    std::string label;
    get_text(label);
    lh::trim(label);
    // A link that wraps over two lines has two boxes and so becomes two buttons with the same
    // address.
    for (const lh::position& box : Boxes()) {
      BuilderOf(builder).AddLink(ToRect({box.x + x, box.y + y, box.width, box.height}), label.empty() ? href : label,
                                 address::Resolve(_base, href));
    }
  }

 private:
  lh::position::vector Boxes() {
    lh::position::vector boxes;
    if (get_display() == lh::display_inline) {
      get_inline_boxes(boxes);
    } else {
      // The position covers just the content, so padding and borders are added to make the whole
      // visible box pressable.
      boxes.push_back(m_pos);
      boxes.back() += m_padding;
      boxes.back() += m_borders;
    }
    return boxes;
  }

  // Refers to the container's base, so a base element that is read after this link was created
  // still counts. The container must outlive the document.
  const std::string& _base;
};

/// An inline element has no place of its own; its first child has.
int TopOf(const lh::element::ptr& element) {
  // Goes down through first children until one has a place, or has no children to ask.
  const bool hasPlace = element->get_display() != lh::display_inline || element->get_children_count() == 0;
  return hasPlace ? element->get_placement().y : TopOf(element->get_child(0));
}

}  // namespace

/// What the layout library asks of its host: type, pictures, style sheets and drawing.
class WebPage::Container final : public lh::document_container {
 public:
  Container(std::string url, std::string html) : _url(std::move(url)), _html(std::move(html)) {
    _context.load_master_stylesheet(DefaultStyles);
  }

  std::vector<std::string> Parse() {
    // A base element may have changed this during an earlier parse.
    _base = _url;
    _imports = 0;
    // Calls back into this container, which fills the list of wanted addresses on the way.
    _document = lh::document::createFromUTF8(_html.c_str(), this, &_context);
    // Hands the list over and leaves it empty. An address already known in `_resources` isn't
    // listed again by a later parse.
    return std::exchange(_wanted, {});
  }

  // The address must be spelled as `Parse` returned it. Replacing the whole entry also drops a
  // picture decoded from the earlier content.
  void Supply(const std::string& url, std::string content) { _resources[url] = {std::move(content)}; }

  float Build(PageBuilder& builder, Vec2 view) {
    // Must be set before the calls below, in which the library asks for the media features and the
    // client rectangle.
    _view = {0, 0, static_cast<int>(view.x), static_cast<int>(view.y)};
    _document->media_changed();
    _document->render(_view.width);
    // A page shorter than the view still fills it: 300 in a view of 800 is drawn, and reported, as
    // 800.
    const lh::position whole{0, 0, _view.width, std::max(_view.height, _document->height())};
    _document->draw(reinterpret_cast<lh::uint_ptr>(&builder), 0, 0, &whole);
    return static_cast<float>(whole.height);
  }

  std::optional<float> OffsetOf(std::string_view fragment) const {
    if (!_document->root()) return std::nullopt;
    // All ids are tried before any name, so an id wins even when a matching name stands earlier in
    // the page.
    for (const char* attribute : {"id", "name"}) {
      // The selector asks only for the attribute, and the value is compared as plain text, so a
      // fragment may hold characters that mean something in a selector.
      for (const auto& element : _document->root()->select_all(fmt::format("[{}]", attribute))) {
        if (element->get_attr(attribute, "") == fragment) return static_cast<float>(TopOf(element));
      }
    }
    return std::nullopt;
  }

  // Type

  lh::uint_ptr create_font(const char*, int size, int weight, lh::font_style, unsigned decoration,
                           lh::font_metrics* metrics) override {
    // Keeps extreme sizes from a style sheet within 1 to 200.
    const float em = std::clamp(1.f * size, 1.f, 200.f);
    metrics->height = static_cast<int>(em * GlyphBoxHeight);
    // Half of the extra height goes above the letters: for an em of 24 the box is 28 high after
    // truncation, and 2.4 is added to the ascent.
    metrics->ascent = static_cast<int>(em * (Fonts::Ascent + (GlyphBoxHeight - 1) / 2));
    // Taken as the difference, so ascent and descent add up to the height despite rounding.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = static_cast<int>(em / 2);
    const TextStyle style{.size = em,
                          .font = weight >= BoldWeight ? Font::Bold : Font::Rounded,
                          .align = Anchor::Left,
                          .overflow = Overflow::Spill};
    _typefaces.push_back({style, (decoration & lh::font_decoration_underline) != 0});
    // The handle is the index plus one, so no font gets 0; whoever looks one up subtracts it
    // again.
    return _typefaces.size();
  }

  int text_width(const char* text, lh::uint_ptr font) override {
    _measured.Set(text, _typefaces.at(font - 1).style, 0);
    // The library counts in whole units; rounding keeps the error of a word within half a unit,
    // where truncation would always shorten it.
    return static_cast<int>(std::lround(_measured.size.x));
  }

  void draw_text(lh::uint_ptr builder, const char* text, lh::uint_ptr font, lh::web_color color,
                 const lh::position& box) override {
    // A copy, so the colour doesn't stick to the typeface that other texts share.
    auto [style, underlined] = _typefaces.at(font - 1);
    style.color = ToColor(color);
    if (box.width > 0) BuilderOf(builder).AddWord(ToRect(box), text, style, underlined);
  }

  // The library's own rule knows nothing of kana or of Japanese punctuation.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    std::string word;
    const auto endWord = [&] {
      // The exchange empties the word for the next one, while the temporary it returns keeps the
      // characters alive until the call ends.
      if (!word.empty()) onWord(std::exchange(word, {}).c_str());
    };
    char32_t previous = 0;
    for (std::string_view rest = text; !rest.empty();) {
      const char* start = rest.data();
      const char32_t character = TakeCharacter(rest);
      // `TakeCharacter` shortens `rest`, so the bytes between the old and the new start are this
      // one character in UTF-8.
      const std::string bytes(start, rest.data());
      // The word must end before a blank is reported, or the two would arrive in the wrong order.
      // Each blank is reported by itself.
      if (character <= U' ' || CanBreakBetween(previous, character)) endWord();
      if (character <= U' ')
        onSpace(bytes.c_str());
      else
        word += bytes;
      previous = character;
    }
    // Text that doesn't end in a blank still has its last word waiting.
    endWord();
  }

  // Handles are positions in `_typefaces`, so removing an entry would shift the ones after it.
  void delete_font(lh::uint_ptr) override {}
  // Multiplies first, as 4 / 3 alone would be 1 in whole numbers: 12 points give 16, 10 give 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return DefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void transform_text(std::string&, lh::text_transform) override {}

  // Pictures and style sheets

  void load_image(const char* source, const char* base, bool) override { Want(source, base); }

  void get_image_size(const char* source, const char* base, lh::size& size) override {
    const Vec2 natural = PictureOf(source, base).Size();
    size.width = static_cast<int>(natural.x);
    size.height = static_cast<int>(natural.y);
  }

  void import_css(std::string& text, const std::string& source, std::string& base) override {
    // A sheet that imports itself would never end.
    if (++_imports > MaxImports) return;
    // Still empty in the parse that first asks for the sheet.
    text = Want(source.c_str(), base.c_str()).content;
    // From here on the sheet's own addresses count from the sheet, not from the page. This must
    // follow the line above, which still needs the old base.
    base = AddressOf(source.c_str(), base.c_str());
  }

  void set_base_url(const char* base) override {
    // Resolved against the page's address, so a relative base doesn't build on an earlier one.
    if (base) _base = address::Resolve(_url, base);
  }

  // Boxes

  void draw_background(lh::uint_ptr handle, const lh::background_paint& paint) override {
    PageBuilder& builder = BuilderOf(handle);
    // The root's background covers the whole page, whatever its own box. Other boxes use the top
    // left radius for all four corners.
    if (paint.is_root)
      builder.FillPage(ToColor(paint.color));
    else
      builder.AddBox(ToRect(paint.clip_box), ToColor(paint.color), 1.f * paint.border_radius.top_left_x);

    // The picture is added after the colour, which shows through where the picture is transparent.
    const Sprite picture = paint.image.empty() ? Sprite() : PictureOf(paint.image.c_str(), paint.baseurl.c_str());
    if (!picture) return;
    // Only repeating in both directions tiles; with any other setting the picture appears once, at
    // its position.
    if (paint.repeat == lh::background_repeat_repeat)
      builder.AddPicture(ToRect(paint.clip_box), picture).SetTiled();
    else
      builder.AddPicture(ToRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
                         picture);
  }

  void draw_borders(lh::uint_ptr handle, const lh::borders& borders, const lh::position& box, bool) override {
    PageBuilder& builder = BuilderOf(handle);
    // Each side is a strip inside the box: with a box from 10 to 60 and a bottom border of 2, the
    // strip starts at 58.
    const std::pair<const lh::border&, lh::position> sides[] = {
        {borders.top, {box.x, box.y, box.width, borders.top.width}},
        {borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}},
        {borders.left, {box.x, box.y, borders.left.width, box.height}},
        {borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height}}};
    // A rounded frame is one shape, so it needs all four sides and takes its colour and thickness
    // from the top one. Otherwise each drawn side becomes a straight strip.
    if (borders.radius.top_left_x > 0 &&
        std::ranges::all_of(sides, [](const auto& side) { return IsDrawn(side.first); })) {
      return builder.AddFrame(ToRect(box), ToColor(borders.top.color), 1.f * borders.radius.top_left_x,
                              1.f * borders.top.width);
    }
    for (const auto& [border, strip] : sides) {
      if (IsDrawn(border)) builder.AddBox(ToRect(strip), ToColor(border.color));
    }
  }

  void draw_list_marker(lh::uint_ptr builder, const lh::list_marker& marker) override {
    // Half the width as radius makes a square marker a disc.
    BuilderOf(builder).AddBox(ToRect(marker.pos), ToColor(marker.color), marker.pos.width / 2.f);
  }

  void set_clip(const lh::position&, const lh::border_radiuses&, bool, bool) override {}
  void del_clip() override {}

  // The surroundings

  lh::element::ptr create_element(const char* tag, const lh::string_map&, const lh::document::ptr& document) override {
    // Null leaves every other tag to the library's own elements.
    return std::string_view(tag) == "a" ? std::make_shared<LinkElement>(document, _base) : nullptr;
  }

  void get_client_rect(lh::position& client) const override { client = _view; }

  void get_media_features(lh::media_features& media) const override {
    media.type = lh::media_type_screen;
    media.width = media.device_width = _view.width;
    media.height = media.device_height = _view.height;
  }

  void get_language(std::string& language, std::string&) const override { language = "ja"; }
  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const lh::document::ptr&, const lh::element::ptr&) override {}
  void on_anchor_click(const char*, const lh::element::ptr&) override {}

 private:
  // Counted anew in each parse: the 65th import is ignored, which ends a circle of sheets.
  static constexpr int MaxImports = 64;

  struct Typeface {
    TextStyle style;
    bool underlined;
  };

  struct Resource {
    std::string content;
    // No value means not decoded yet; an empty sprite means that decoding failed and isn't tried
    // again.
    std::optional<Sprite> picture;
  };

  std::string AddressOf(const char* source, const char* base) const {
    // A missing or empty base means the page's current one, and a missing source resolves like an
    // empty reference.
    return address::Resolve(base && *base ? base : _base, source ? source : "");
  }

  /// Empty until it has been supplied.
  Resource& Want(const char* source, const char* base) {
    // Inserts only when the address is new, so a picture used many times is asked for once.
    const auto [resource, isNew] = _resources.try_emplace(AddressOf(source, base));
    // An address that the page may not refer to keeps an empty entry and is never asked for.
    if (isNew && address::MayLead(_url, resource->first)) _wanted.push_back(resource->first);
    // Entries of a map stay where they are when others are added, so the reference holds across
    // later calls.
    return resource->second;
  }

  /// Empty for a picture that is missing or damaged: the page does without it.
  const Sprite& PictureOf(const char* source, const char* base) {
    // Decodes on first use and keeps the result. A failure is kept as well, until `Supply`
    // replaces the entry.
    auto& [content, picture] = Want(source, base);
    if (picture) return *picture;
    try {
      return picture.emplace(Texture::Decode({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()}));
    } catch (const std::runtime_error&) {
      return picture.emplace();
    }
  }

  std::string _url;
  std::string _base;
  // Kept because each parse starts again from the source.
  std::string _html;
  std::map<std::string, Resource> _resources;
  std::vector<std::string> _wanted;
  int _imports = 0;
  std::vector<Typeface> _typefaces;
  TextLayout _measured;
  lh::position _view;
  lh::context _context;
  // Declared last so that it is destroyed first, while the context and the typefaces it uses still
  // exist.
  lh::document::ptr _document;
};

WebPage::WebPage(std::string url, std::string html)
    : _container(std::make_unique<Container>(std::move(url), std::move(html))) {}

// Defined here because destroying the container needs its complete type, which the header doesn't
// have.
WebPage::~WebPage() = default;

std::vector<std::string> WebPage::Parse() { return _container->Parse(); }

void WebPage::Supply(const std::string& url, std::string content) { _container->Supply(url, std::move(content)); }

float WebPage::Build(Node& page, Vec2 view, PageBuilder::LinkHandler onLink) {
  // A new builder each time, so no run, link or ring carries over. Nodes that an earlier build put
  // under the page are not removed here.
  PageBuilder builder(page, std::move(onLink));
  return _container->Build(builder, view);
}

std::optional<float> WebPage::OffsetOf(std::string_view fragment) const { return _container->OffsetOf(fragment); }

}  // namespace engine
