/*
 * Answers the game's requests about songs: what is on offer, the details and recommendations, the
 * favorites, and where the files are. The lists filter the catalogue, turn each match into JSON
 * with SongListing or PackEntry, and add a date. The address calls look the song up through
 * RequestedSong with a filter of their own, so an unknown song and one outside the filter fail
 * alike. Packs have an order: PackClaim writes the row in the packs table that OwnsPack looks for,
 * and PackSongAddress refuses until that row exists.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/endpoints/api.h"

namespace server::api {
namespace {

// The number of columns that AddCourses writes for each suffix. A song with exactly this many star
// values also gets the oni_flag.
constexpr size_t CourseCount = 5;
// Recommendations and packs never end: their date keeps this far ahead of the clock.
constexpr int OfferDaysAhead = 90;
// CollaboList sends this id and PackClaim demands it back, so both must use the same constant.
constexpr const char* PackCollaboId = "free_packs";

// Counting from the start of the day keeps the date the same for all calls of one day.
std::string OfferEnd(const Call& call) { return DateText(StartOfDay(call.now) + OfferDaysAhead * Day); }

// Every song is a product of its own.
std::string ProductId(const Song& song) { return "product_" + song.id; }

// The result refers into the catalogue and is not a copy. The null test must stand before
// isOffered, which gets the song by reference, and the return relies on Require not coming back
// when its condition is false.
const Song& RequestedSong(const Call& call, auto isOffered) {
  const Song* song = FindById(call.catalogue.songs, call.fields.Text("mid"));
  Require(song != nullptr && isOffered(*song), Code::NoSuchSong, "the song is not offered here");
  return *song;
}

/// Adds "crs0lvl<suffix>" to "crs4lvl<suffix>"; a course that the song lacks is 0.
void AddCourses(Json& entry, const std::string& suffix, const auto& values) {
  // Runs over all five courses and not over the values, so that no key is ever left out: with four
  // values, crs4 is written as 0.
  for (size_t course = 0; course < CourseCount; ++course) {
    entry[fmt::format("crs{}lvl{}", course, suffix)] = course < values.size() ? static_cast<int>(values[course]) : 0;
  }
}

Json SongDetails(const Song& song) {
  Json entry = {{"id", song.id},
                {"title", song.title},
                {"subtitle", song.subtitle},
                {"title_kana", song.reading},
                {"rights_info", song.hasRights ? 1 : 0}};
  // Both players get the same numbers; only the key suffix differs.
  for (const char* suffix : {"_1p", "_2p"}) AddCourses(entry, suffix, song.stars);
  for (const char* suffix : {"_fork_1p", "_fork_2p"}) AddCourses(entry, suffix, song.branches);
  return entry;
}

// Asks the database each time, so a claim counts from the next call on.
bool OwnsPack(const Call& call, const Song& song) {
  return call.db.Exists("SELECT 1 FROM packs WHERE account = ? AND song = ?", {call.account, song.id});
}

// Unlike in SongListing, "no" is a text here and a number there; keep the two apart when changing
// either.
Json PackEntry(const Call& call, const Song& song) {
  Json entry = {{"no", "1"},
                {"name", song.title},
                {"namekana", song.reading},
                {"id", song.id},
                {"checksum", 0},
                {"priority", 0},
                {"file_size", call.catalogue.SizeOf(song.file)},
                {"keep_flag", 0}};
  for (const char* unused : {"title_img", "title_outline_img", "title_bg_img", "description_img"}) entry[unused] = "";
  // A product holds exactly one song, yet music_entry must still be an array.
  return {{"product_id", ProductId(song)},
          {"music_entry", Json::array({entry})},
          {"buy_flag", OwnsPack(call, song) ? 1 : 0}};
}

}  // namespace

// The entry shared by the initial songs, the catalogue and the stamp songs. Callers may add fields
// of their own to the result, as the stamp lists do.
Json SongListing(const Call& call, const Song& song) {
  Json courses = Json::array();
  // A course is named by its position in the stars, from 0: four star values give difficulties 0
  // to 3.
  for (size_t course = 0; course < song.stars.size(); ++course) courses.push_back({{"difficulty", course}});
  return {{"product_id", ProductId(song)},
          {"no", 1},
          {"name", song.title},
          {"namekana", song.reading},
          {"id", song.id},
          {"checksum", 0},
          {"priority", 0},
          {"file_size", call.catalogue.SizeOf(song.file)},
          {"genre", song.genre},
          {"period", std::to_string(song.released)},
          {"courses", courses},
          {"sample_allowed_flags", song.audition.empty() ? "0" : "1"},
          {"title_1_url", ""},
          {"recover_flag", 0},
          {"new_flag", song.isNew ? 1 : 0},
          {"oni_flag", song.stars.size() == CourseCount ? 1 : 0}};
}

// The lists are short, so they are always sent whole, whatever date the game says it last saw.
Json SongList(const Call& call, Json songs) {
  // Taken before the list is moved into the answer, because a moved-from JSON value is null and
  // would count as 0.
  const size_t count = songs.size();
  return {{"count", count},
          {"music_pack", std::move(songs)},
          {"disabled_product_ids", Json::array()},
          {"last_response_date", DateText(call.now)}};
}

Json InitialSongList(const Call& call) {
  Json songs = Json::array();
  for (const Song& song : call.catalogue.songs) {
    if (song.role == "initial") songs.push_back(SongListing(call, song));
  }
  return SongList(call, songs);
}

Json InitialSongAddress(const Call& call) {
  // The same test as in InitialSongList, so an address is given just for the songs listed there.
  const Song& song = RequestedSong(call, [](const Song& song) { return song.role == "initial"; });
  return {{"url", call.site.Url(song.file)}, {"file_size", call.catalogue.SizeOf(song.file)}};
}

Json AuditionAddress(const Call& call) {
  // Matches sample_allowed_flags in SongListing, which is "1" under the same condition.
  const Song& song = RequestedSong(call, [](const Song& song) { return !song.audition.empty(); });
  return {{"url", call.site.Url(song.audition)}};
}

// The details cover the whole catalogue whatever a song's role, while the recommendations are
// picked out in the same pass.
Json SongData(const Call& call) {
  Json details = Json::array();
  Json recommendations = Json::array();
  for (const Song& song : call.catalogue.songs) {
    details.push_back(SongDetails(song));
    if (song.role != "recommended") continue;
    // The size is read before the entry is added, so priorities run 1, 2, 3 in catalogue order.
    recommendations.push_back({{"id", song.id},
                               {"priority", recommendations.size() + 1},
                               {"open_day", DateText(call.opening)},
                               {"close_day", OfferEnd(call)}});
  }
  // The column holds JSON as text, in the form that FavoriteChange stores, and is parsed again
  // below. Taking the front relies on the account having a row.
  const std::string favorites = call.db.Column("SELECT favorites FROM accounts WHERE id = ?", {call.account}).front();
  return {{"music_info", details},
          {"recommend_info", recommendations},
          {"favorite_list", Json::parse(favorites)},
          {"update_day", DateText(call.now)}};
}

Json FavoriteChange(const Call& call) {
  // The field is itself a JSON text with the ids under "list". The new list replaces the stored
  // one as a whole; nothing is merged.
  const Json favorites = Fields::FromJson(call.fields.Text("music_id_list")).Texts("list");
  call.db.Run("UPDATE accounts SET favorites = ? WHERE id = ?", {favorites.dump(), call.account});
  return Json::object();
}

Json CatalogueList(const Call& call) {
  Json songs = Json::array();
  for (const Song& song : call.catalogue.songs) {
    if (song.IsInCatalogue()) songs.push_back(SongListing(call, song));
  }
  return SongList(call, songs);
}

Json CatalogueSongAddress(const Call& call) {
  const Song& song = RequestedSong(call, [](const Song& song) { return song.IsInCatalogue(); });
  // The address travels inside a sealed block, together with the caller's key and the checksum
  // exactly as the request gave it.
  const Json block = {{"x_kelmo_user_key", call.userKey},
                      {"checksum", call.fields.Text("checksum")},
                      {"url", call.site.Url(song.file)}};
  const Sealed sealed = call.cipher.Seal(Purpose::Subscription, block.dump());
  return {{"data", sealed.data}, {"iv", sealed.iv}};
}

// All packs are gathered under a single collabo; the game gets one entry per song inside it.
Json CollaboList(const Call& call) {
  Json packs = Json::array();
  for (const Song& song : call.catalogue.songs) {
    if (song.role == "pack") packs.push_back(PackEntry(call, song));
  }
  Json collabo = {{"collabo_id", PackCollaboId}, {"collabo_flag", 1},   {"collabo_end_date", OfferEnd(call)},
                  {"collabo_pay_type", 0},       {"challenge_flag", 0}, {"event_flag", 0},
                  {"count", packs.size()},       {"music_pack", packs}};
  // There is no partner app for these to describe.
  for (const char* unused : {"collabo_banner_img_url", "bundle_id", "class_name", "custom_url_scheme", "param",
                             "appli_url", "bonus_url", "message_ok", "message_bonus", "message_exec",
                             "message_appli_dl", "challenge_end_date", "event_end_date", "multipurpose_field"}) {
    collabo[unused] = "";
  }
  // Without packs the list is empty, rather than holding a collabo with nothing in it.
  return {{"collabo_list", packs.empty() ? Json::array() : Json::array({collabo})},
          {"last_response_date", DateText(call.now)}};
}

Json PackClaim(const Call& call) {
  const std::string product = call.fields.Text("product_id");
  // Compares the product id built for each song with the one requested, so the prefix need not be
  // cut off the request.
  const auto song = std::ranges::find(call.catalogue.songs, product, ProductId);
  // The test against end() must come before the role is read, as there is no song to look at
  // otherwise.
  Require(call.fields.Text("collabo_id") == PackCollaboId && song != call.catalogue.songs.end() && song->role == "pack",
          Code::NoSuchSong, "no such pack");
  // The insert skips a row that conflicts with an existing one. No row is then changed, and the 0
  // turns into AlreadyClaimed without a separate query beforehand.
  Require(call.db.Run("INSERT OR IGNORE INTO packs VALUES (?, ?)", {call.account, song->id}) > 0, Code::AlreadyClaimed,
          "the pack is already owned");
  return {{"doncoin", 0}};
}

Json PackSongAddress(const Call& call) {
  // The test is ownership and not the role, so a claimed song stays available even if its role
  // changes later.
  const Song& song = RequestedSong(call, [&](const Song& song) { return OwnsPack(call, song); });
  return {{"url", call.site.Url(song.file)}};
}

}  // namespace server::api
