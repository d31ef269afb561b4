/*
 * Turns references on a page into absolute addresses, tells local files from remote ones and takes
 * addresses apart. Resolving trims and percent-escapes the reference first, then treats it by its
 * form; reading a fragment or a file name undoes the escapes. The cutting is done on views into
 * the caller's text, so the result of `WithoutFragment` lives no longer than its argument.
 */
#include "engine/web/address.h"

#include <fmt/format.h>

#include <charconv>

namespace engine::address {
namespace {

constexpr auto None = std::string_view::npos;

// Without a stop character the search gives npos, and the whole text comes back.
std::string_view Before(std::string_view text, std::string_view stops) {
  return text.substr(0, text.find_first_of(stops));
}

bool HasScheme(std::string_view reference) {
  // The colon must come before any slash, query or fragment: "mailto:x" has a scheme, "a/b:c" has
  // none.
  const std::size_t end = reference.find_first_of(":/?#");
  return end != None && end > 0 && reference[end] == ':';
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Blank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(Blank);
  return first == None ? "" : text.substr(first, text.find_last_not_of(Blank) + 1 - first);
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  // A percent sign passes unchanged, so a reference that is already escaped isn't escaped twice.
  // The byte is unsigned so that UTF-8 bytes count as above 0x7F and become "%C3%A9" and the like.
  for (const unsigned char byte : text)
    escaped += byte > ' ' && byte < 0x7F ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  return escaped;
}

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must be there and be hexadecimal; otherwise, as in "50%" or "%zz", the percent
    // sign stays as text.
    const bool escaped =
        text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += escaped ? static_cast<char>(byte) : text[i];
    if (escaped) i += 2;
  }
  return plain;
}

}  // namespace

std::string Resolve(std::string_view base, std::string_view rawReference) {
  const std::string reference = Escaped(Trimmed(rawReference));
  const std::size_t schemeEnd = base.find("://");
  if (HasScheme(reference) || schemeEnd == None) return reference;
  if (reference.starts_with("//")) return fmt::format("{}:{}", base.substr(0, schemeEnd), reference);
  if (reference.empty() || reference.starts_with('#')) return fmt::format("{}{}", WithoutFragment(base), reference);

  const std::string_view page = Before(base, "?#");
  if (reference.starts_with('?')) return fmt::format("{}{}", page, reference);

  // Skips the three characters of "://" so that the slash found is the one that begins the path.
  // With no path the site is the whole page address.
  const std::string_view site = page.substr(0, page.find('/', schemeEnd + 3));
  const std::string_view target = Before(reference, "?#");
  // From "/a/b.html" the folder is "/a/"; "../c.png?x" joins it as "/a/../c.png", becomes "/c.png"
  // and gets its "?x" back. A target that starts with a slash replaces the folder.
  const auto folder = (std::filesystem::path("/") / page.substr(site.size())).remove_filename();
  return fmt::format("{}{}{}", site, (folder / target).lexically_normal().string(), reference.substr(target.size()));
}

bool IsLocal(std::string_view url) {
  return std::ranges::equal(url.substr(0, FilePrefix.size()), FilePrefix, {},
                            [](unsigned char c) { return std::tolower(c); });
}

bool MayLead(std::string_view from, std::string_view to) { return IsLocal(from) || !IsLocal(to); }

// Only for addresses that `IsLocal` accepts; one shorter than the prefix makes `substr` throw.
std::filesystem::path FileOf(std::string_view url) {
  // Callers put a bare path after the prefix, and it may hold any character.
  const std::string_view path = url.substr(FilePrefix.size());
  std::error_code error;
  // A path that exists as written wins, even with "#" or "%" in its name. The error code keeps a
  // failed lookup from throwing, and it then counts as not found.
  return std::filesystem::exists(path, error) ? std::string(path) : Unescaped(Before(path, "?#"));
}

std::string_view WithoutFragment(std::string_view url) { return Before(url, "#"); }

std::string FragmentOf(std::string_view url) {
  const std::size_t mark = url.find('#');
  return mark == None ? "" : Unescaped(url.substr(mark + 1));
}

}  // namespace engine::address
