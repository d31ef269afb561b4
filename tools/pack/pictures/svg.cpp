/*
 * Splits an SVG file into its root and the root's children, and composes documents that need no
 * other art files. Expat supplies names, attributes and byte ranges, and later steps cut and edit
 * the original text by those ranges. Document gathers the art files that the text refers to,
 * directly or through other art, embeds each as definitions with prefixed ids, and finally turns
 * every "art:" reference into a local one.
 */
#include "pack/pictures/svg.h"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace pack {
namespace {

constexpr std::string_view ArtScheme = "art:";

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text; otherwise replacing "&" with "&amp;" would never
  // end. `from` must not be empty.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Escape(std::string text) {
  // Ampersands go first, or those of the later entities would be escaped again.
  return Replace(Replace(Replace(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

/// An "art:file#id" in the text.
struct ArtReference {
  std::size_t offset;
  std::string file;
  std::string id;
};

std::vector<ArtReference> ArtReferences(const std::string& text) {
  std::vector<ArtReference> references;
  for (auto at = text.find(ArtScheme); at != std::string::npos; at = text.find(ArtScheme, at + 1)) {
    // Only a reference straight after a quote or a bracket counts, so the same letters within a
    // word or a sentence are passed over.
    if (at == 0 || (text[at - 1] != '"' && text[at - 1] != '\'' && text[at - 1] != '(')) continue;
    const auto begin = at + ArtScheme.size();
    const std::string target = text.substr(begin, text.find_first_of("\"')", begin) - begin);
    const auto hash = target.find('#');
    // For "art:drums#face" the file is "drums" and the id "face". Without a "#" it is no
    // reference.
    if (hash != std::string::npos) references.push_back({at, target.substr(0, hash), target.substr(hash + 1)});
  }
  return references;
}

/// Ids of shared art get their file's name in front, so that they never clash with the picture's own.
std::string IdPrefix(const std::string& file) { return fmt::format("art-{}--", Replace(file, "/", "-")); }

/// Expat's handlers: they note the root and its children.
struct Outline {
  XML_Parser parser;
  SvgElement& root;
  std::vector<SvgElement>& children;
  int depth = 0;

  // The offset just past the current tag, so that an element's range includes its closing tag.
  std::size_t EventEnd() const { return XML_GetCurrentByteIndex(parser) + XML_GetCurrentByteCount(parser); }

  static void Open(void* data, const char* name, const char** attributes) {
    auto& self = *static_cast<Outline*>(data);
    // Deeper elements are counted but not stored; Close must count them down again to recognise
    // the end of a child.
    if (self.depth++ > 1) return;
    SvgElement& element = self.depth == 1 ? self.root : self.children.emplace_back();
    element.name = name;
    element.line = static_cast<int>(XML_GetCurrentLineNumber(self.parser));
    element.begin = XML_GetCurrentByteIndex(self.parser);
    for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
  }

  static void Close(void* data, const char*) {
    auto& self = *static_cast<Outline*>(data);
    if (--self.depth <= 1) (self.depth == 0 ? self.root : self.children.back()).end = self.EventEnd();
  }
};

}  // namespace

Svg::Svg(fs::path file, fs::path art) : _file(std::move(file)), _art(std::move(art)), _text(ReadText(_file)) {
  Parse();
}

void Svg::Parse() {
  // The owner frees the parser even when an error is thrown below.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  Outline outline{parser.get(), _root, _children};
  XML_SetUserData(parser.get(), &outline);
  XML_SetElementHandler(parser.get(), Outline::Open, Outline::Close);
  if (XML_Parse(parser.get(), _text.data(), static_cast<int>(_text.size()), XML_TRUE) != XML_STATUS_OK) {
    throw SourceError(_file, static_cast<int>(XML_GetCurrentLineNumber(parser.get())),
                      XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  if (_root.name != "svg") throw SourceError(_file, _root.line, "the root is not <svg>");
}

std::string_view Svg::TextOf(const SvgElement& element) const {
  return std::string_view(_text).substr(element.begin, element.end - element.begin);
}

double Svg::Number(const SvgElement& element, const std::string& attribute) const {
  const auto found = element.attributes.find(attribute);
  // strtod stops at the first foreign character, so "12px" gives 12. A missing attribute gives 0
  // and fails the first test below, before `found` is read again.
  const double number = found == element.attributes.end() ? 0 : std::strtod(found->second.c_str(), nullptr);
  if (!(number > 0) || found->second.ends_with('%')) {
    throw SourceError(_file, element.line, fmt::format("<{}> needs a positive {}", element.name, attribute));
  }
  return number;
}

std::string Svg::Document(std::map<std::string, std::string> attributes, std::string_view body) const {
  // insert and emplace keep what exists, so the caller's attributes win over the root's, and the
  // root's over the default namespaces.
  attributes.insert(_root.attributes.begin(), _root.attributes.end());
  attributes.emplace("xmlns", "http://www.w3.org/2000/svg");
  attributes.emplace("xmlns:xlink", "http://www.w3.org/1999/xlink");
  std::map<std::string, Svg> used;
  CollectArt(used);

  std::string document = "<svg";
  for (const auto& [name, value] : attributes) document += fmt::format(" {}=\"{}\"", name, Escape(value));
  document += ">";
  for (const auto& [name, art] : used) document += art.AsDefinitions(name);
  document += fmt::format("{}</svg>", body);
  for (const auto& [name, art] : used) {
    // This comes last because embedded art may refer to other art. "art:drums#face" becomes
    // "#art-drums--face", the id that AsDefinitions has given the element.
    document = Replace(std::move(document), fmt::format("{}{}#", ArtScheme, name), "#" + IdPrefix(name));
  }
  return document;
}

void Svg::CollectArt(std::map<std::string, Svg>& used) const {
  const auto load = [&](const std::string& name, std::size_t offset) -> const Svg& {
    const fs::path file = _art / (name + ".svg");
    if (!used.contains(name) && !fs::exists(file)) throw SourceError(_file, LineAt(offset), "no " + file.string());
    const auto [entry, added] = used.try_emplace(name, file, _art);
    // The entry is in the map before the recursion, so art files that refer to each other don't
    // loop forever.
    if (added) entry->second.CollectArt(used);
    return entry->second;
  };
  // Names listed here, with spaces between, are embedded even if no reference mentions them.
  if (const auto listed = _root.attributes.find("data-art"); listed != _root.attributes.end()) {
    std::istringstream names(listed->second);
    for (std::string name; names >> name;) load(name, _root.begin);
  }
  for (const auto& [offset, file, id] : ArtReferences(_text)) {
    const Svg& art = load(file, offset);
    // A plain text search, so the id must stand in double quotes, the form that AsDefinitions
    // renames.
    if (art._text.find(fmt::format("id=\"{}\"", id)) == std::string::npos) {
      throw SourceError(_file, LineAt(offset), fmt::format("{} has no id \"{}\"", art._file.string(), id));
    }
  }
}

std::string Svg::AsDefinitions(const std::string& name) const {
  std::string text;
  for (const SvgElement& child : _children) text += TextOf(child);
  // Renames ids together with the references to them inside the same file. References to other art
  // begin with "art:" and don't match, so they are left for Document.
  for (const std::string lead : {" id=\"", "\nid=\"", "href=\"#", "url(#"}) {
    text = Replace(std::move(text), lead, lead + IdPrefix(name));
  }
  return fmt::format("<defs>{}</defs>", text);
}

int Svg::LineAt(std::size_t offset) const {
  return 1 + static_cast<int>(std::ranges::count(std::string_view(_text).substr(0, offset), '\n'));
}

}  // namespace pack
