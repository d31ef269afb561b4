/*
 * Records which prizes an account has won and tells where their files are. A row in the prizes
 * table means ownership, and its downloaded column is set when PrizeAddress is asked for the file.
 * OwnsPrize and GrantPrize are the shared way to that table for the event and notice code, while
 * the lists here go through the catalogue and add the caller's state to each prize.
 */
#include <nlohmann/json.hpp>

#include "server/endpoints/api.h"

namespace server::api {
namespace {

// The type sent must agree with the catalogue, and the prize must already belong to the caller, so
// no file is described or handed out before it is won.
const Prize& RequestedPrize(const Call& call) {
  const Prize* prize = FindById(call.catalogue.prizes, call.fields.Number("pid"));
  Require(prize != nullptr && prize->type == call.fields.Number("ptype"), Code::BadParameter, "no such prize");
  Require(OwnsPrize(call, prize->id), Code::BadParameter, "the prize has not been won");
  return *prize;
}

// The reference points into the catalogue's prize, so it stays good as long as the prize does.
const std::string& RequestedFile(const Call& call, const Prize& prize) {
  const auto file = prize.files.find(call.fields.Text("size"));
  Require(file != prize.files.end(), Code::BadParameter, "the prize does not come in that size");
  return file->second;
}

Json PrizeEntry(const Call& call, const Prize& prize) {
  // A prize without a row counts as not downloaded, so this also serves AllPrizeList, which shows
  // prizes not yet won.
  const bool isDownloaded =
      call.db.Exists("SELECT 1 FROM prizes WHERE account = ? AND prize = ? AND downloaded", {call.account, prize.id});
  return {{"pid", prize.id},           {"ptype", prize.type},
          {"prize_title", prize.name}, {"prize_vertical_img", call.site.Url(prize.icon)},
          {"collabo_flag", 0},         {"downloaded_flag", isDownloaded ? 1 : 0}};
}

}  // namespace

bool OwnsPrize(const Call& call, int prizeId) {
  return call.db.Exists("SELECT 1 FROM prizes WHERE account = ? AND prize = ?", {call.account, prizeId});
}

// Ids missing from the catalogue are passed over, so a caller may hand on a bonus that has no
// prize. Granting again keeps the existing row together with its downloaded mark.
void GrantPrize(const Call& call, int prizeId) {
  if (FindById(call.catalogue.prizes, prizeId) == nullptr) return;
  call.db.Run("INSERT OR IGNORE INTO prizes (account, prize) VALUES (?, ?)", {call.account, prizeId});
}

Json PrizeList(const Call& call) {
  Json prizes = Json::array();
  int order = 0;
  for (const Prize& prize : call.catalogue.prizes) {
    // Counted before the ownership test, so sort_no is the place in the catalogue: whoever owns
    // the second and fifth prize gets 2 and 5, and later wins do not shift them.
    ++order;
    if (!OwnsPrize(call, prize.id)) continue;
    prizes.push_back(PrizeEntry(call, prize));
    prizes.back()["sort_no"] = order;
  }
  return {{"prize_list", prizes}};
}

Json PrizeInformation(const Call& call) {
  const Prize& prize = RequestedPrize(call);
  Json songs = Json::array();
  // The list holds one song at most, and stays empty for a prize whose song is not found in the
  // catalogue.
  if (const Song* song = FindById(call.catalogue.songs, prize.song)) songs.push_back(SongListing(call, *song));
  return {
      {"file_size", call.catalogue.SizeOf(RequestedFile(call, prize))}, {"count", songs.size()}, {"music_pack", songs}};
}

Json PrizeAddress(const Call& call) {
  const Prize& prize = RequestedPrize(call);
  call.db.Run("UPDATE prizes SET downloaded = 1 WHERE account = ? AND prize = ?", {call.account, prize.id});
  return {{"url", call.site.Url(RequestedFile(call, prize))}};
}

Json AllPrizeList(const Call& call) {
  Json prizes = Json::array();
  for (const Prize& prize : call.catalogue.prizes) {
    prizes.push_back(PrizeEntry(call, prize));
    prizes.back().update({{"prize_icon_img", call.site.Url(prize.icon)},
                          {"secret_flag", 0},
                          {"new_flag", 0},
                          {"have_flag", OwnsPrize(call, prize.id) ? 1 : 0},
                          {"expire_date", ""}});
  }
  return {{"prize_list", prizes}};
}

}  // namespace server::api
