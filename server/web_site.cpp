/*
 * Turns the path of a GET into a reply: a filled-in page, or a file's bytes as they are. ServeFile
 * tries its routes from the most special to the most general, and the first match ends the search.
 * Pages are built by Page, which reads a template from the catalogue and replaces its blanks. It
 * inserts values as they stand, so titles, names and links go through Escape beforehand.
 */
#include "server/web_site.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "server/endpoints/api.h"

namespace server {
namespace {

/// What stands for each "{{name}}" of a page.
using Blanks = std::map<std::string, std::string>;

constexpr const char* Html = "text/html; charset=utf-8";
// Indexed by a prize's type, from 1 to 6; `at` throws for a type past the end.
constexpr std::array PrizeTypeNames = {"", "壁紙", "音色", "楽曲", "ケルモスキン", "テーマ", "きせかえ"};

Reply NotFound() { return {404, "text/plain", "not found\n"}; }

// The search goes on behind the inserted text. Otherwise replacing "&" with "&amp;" would find its
// own "&" again and never end. `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string Escape(std::string text) {
  // "&" has to come first, or the "&lt;" made from "<" would become "&amp;lt;". "{" is included so
  // that a title holding "{{style}}" is shown as text and not filled in by Page.
  constexpr std::pair<const char*, const char*> Entities[] = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"{", "&#123;"}};
  for (const auto& [character, entity] : Entities) ReplaceAll(text, character, entity);
  return text;
}

// The style goes into the page itself, because the game keeps a copy of the licence page for use offline.
Reply Page(const Call& call, const std::string& path, Blanks blanks = {}) {
  auto page = call.catalogue.Read(path);
  if (!page) return NotFound();
  // A missing style sheet leaves the style empty and the page still works; a missing page is a
  // 404.
  blanks["style"] = "<style>\n" + call.catalogue.Read("web/style.css").value_or("") + "</style>";
  blanks["outside"] = call.site.outside;
  for (const auto& [name, text] : blanks) ReplaceAll(*page, "{{" + name + "}}", text);
  return {200, Html, std::move(*page)};
}

std::string PrizeRows(const Call& call, const Event& event) {
  std::string rows;
  for (const Offer& offer : event.offers) {
    const Prize* prize = FindById(call.catalogue.prizes, offer.prize);
    // An offer whose prize is not in the catalogue gets no row.
    if (prize == nullptr) continue;
    rows += fmt::format(R"(<tr><td class="icon"><img src="{}" alt=""></td><td><span class="tag">{}</span> {}</td>)"
                        R"(<td class="price">{}ポイント</td></tr>)",
                        call.site.Url(prize->icon), PrizeTypeNames.at(prize->type), Escape(prize->name), offer.price);
  }
  return rows;
}

// All events share their pages, which are filled in from the events' data.
std::optional<Reply> EventPage(const Call& call, const std::string& path) {
  for (const Event& event : call.data.events) {
    for (const char* page : {"prizelist", "description"}) {
      // For an event with the id 12, "/web/others/event/8/12/prizelist/index.html" is filled from
      // "web/others/event/prizelist.html". An unknown id matches nothing here, and ServeFile goes
      // on to its later routes.
      if (path != fmt::format("/web/others/event/8/{}/{}/index.html", event.id, page)) continue;
      return Page(call, fmt::format("web/others/event/{}.html", page),
                  {{"title", Escape(event.title)}, {"prizes", PrizeRows(call, event)}});
    }
  }
  return std::nullopt;
}

Reply ConsentPage(const Call& call, const std::string& path, const std::string& consentId) {
  const auto link = api::ConsentLink(call, consentId);
  return link ? Page(call, path, {{"accept", Escape(*link)}}) : NotFound();
}

}  // namespace

Reply ServeFile(const Call& call, const std::string& path, const std::string& consentId) {
  if (api::AcceptConsent(call, path, consentId)) return Page(call, "web/agreement/accepted.html");
  if (path == "/web/agreement/index.html") return ConsentPage(call, path, consentId);
  if (auto page = EventPage(call, path)) return std::move(*page);
  // The game links to several addresses of the support site; one page answers for them all.
  if (path.starts_with("/web/support/faq/") || path.starts_with("/web/support/contact/")) {
    return Page(call, "web/support/index.html");
  }
  // Has to come before the plain read below, which would send a page with its blanks unfilled.
  if (path.ends_with(".html")) return Page(call, path);

  auto bytes = call.catalogue.Read(path);
  // A path that is no file is tried as a folder: "/web/a" becomes "/web/a/index.html", and a 404
  // if that is missing too.
  if (!bytes) return Page(call, path + "/index.html");
  return {200, path.ends_with(".png") ? "image/png" : "application/octet-stream", std::move(*bytes)};
}

}  // namespace server
