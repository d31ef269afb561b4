/*
 * Hands out the daily login bonus and the notices, some of which carry prizes. What is granted
 * depends on a database write that succeeds only once: LoginBonus moves the account's login day
 * forward, and ReadNotices inserts a row for the notice read. Each looks at the number of changed
 * rows to tell a first request from a repeated one, and a repeated one gets an answer but no
 * second gift. Prizes go through GrantPrize and event points through GainEventPoints.
 */
#include <nlohmann/json.hpp>

#include "server/endpoints/api.h"

namespace server::api {
namespace {

// A notice never closes: its date keeps this far ahead of the clock.
constexpr int NoticeDaysAhead = 90;
// The number of days after today whose bonuses are described in advance.
constexpr int PlannedDays = 3;

// A bonus need not have a prize in the catalogue. Then type and pid are 0 and the bonus's own
// picture stands in for the prize's icon. The ownership flag shows the state at the moment of the
// call, so it matters whether this runs before or after a grant.
Json BonusEntry(const Call& call, const Bonus& bonus) {
  const Prize* prize = FindById(call.catalogue.prizes, bonus.prize);
  const std::string& picture = prize != nullptr ? prize->icon : bonus.picture;
  return {{"sheet_flag", 0},
          {"type", prize != nullptr ? prize->type : 0},
          {"pid", prize != nullptr ? prize->id : 0},
          {"point", bonus.points},
          {"image_url", picture.empty() ? "" : call.site.Url(picture)},
          {"special_flag", 0},
          {"secret_flag", 0},
          {"new_flag", 0},
          {"have_flag", OwnsPrize(call, bonus.prize) ? 1 : 0}};
}

// Gives the prize and adds the points both to the account and to every event in the data, whether
// or not it can be played now. Must run once a day at most, which LoginBonus ensures.
void GrantBonus(const Call& call, const Bonus& bonus) {
  GrantPrize(call, bonus.prize);
  call.db.Run("UPDATE accounts SET bonuspoint = bonuspoint + ? WHERE id = ?", {bonus.points, call.account});
  for (const Event& event : call.data.events) GainEventPoints(call, event.id, bonus.points);
}

// ReadNotices grants exactly the prizes listed here, so ids the catalogue does not know are
// neither shown nor granted.
Json NoticePrizes(const Call& call, const Notice& notice) {
  Json prizes = Json::array();
  for (const int id : notice.prizes) {
    if (const Prize* prize = FindById(call.catalogue.prizes, id)) {
      prizes.push_back({{"pid", prize->id}, {"ptype", prize->type}, {"prize_title", prize->name}});
    }
  }
  return prizes;
}

// The order is the place of the notice among those that match the request, counted from 0 over all
// pages.
Json NoticeEntry(const Call& call, const Notice& notice, int order) {
  const Json prizes = NoticePrizes(call, notice);
  return {{"info_id", notice.id},
          {"info_type", notice.kind},
          {"data_type", notice.category},
          {"title", notice.title},
          {"url", (notice.outside ? call.site.outside : call.site.base) + "/" + notice.path},
          {"order", order},
          {"open_date", DateText(call.opening - notice.days_old * Day)},
          {"close_date", DateText(StartOfDay(call.now) + NoticeDaysAhead * Day)},
          {"prize_info", {{"prizes", prizes}, {"count", prizes.size()}}}};
}

}  // namespace

Json LoginBonus(const Call& call) {
  // Test and change are one statement, so a second request on the same day finds login_day no
  // longer smaller, changes no row and counts no further login.
  const bool isNewDay =
      call.db.Run("UPDATE accounts SET login_day = ?1, total_login = total_login + 1 WHERE id = ?2 AND login_day < ?1",
                  {LoginDay(call.now), call.account}) > 0;
  // Read after the update, so today is included: an account with 6 logins gets the bonus of day 7
  // on its next new day, and days 8, 9 and 10 as planned ones.
  const int day = call.db.Column("SELECT total_login FROM accounts WHERE id = ?", {call.account}).front();
  const Bonus& bonus = call.data.bonuses.OfDay(day);

  // Described before it is granted: the game shows no bonus that is marked as owned.
  const Json today = BonusEntry(call, bonus);
  if (isNewDay) GrantBonus(call, bonus);

  Json planned = Json::array();
  for (int ahead = 1; ahead <= PlannedDays; ++ahead) {
    planned.push_back(BonusEntry(call, call.data.bonuses.OfDay(day + ahead)));
  }
  return {{"already_get", isNewDay ? 0 : 1},
          {"bonusstamp", 0},
          {"bonuspoint", isNewDay ? bonus.points : 0},
          {"message", bonus.message},
          {"total_login", day},
          {"todays_bonus", today},
          {"planned_bonus", planned},
          {"ranking_bonus", Json::array()},
          {"ranking_date", ""},
          {"stocked_bonus", 0}};
}

Json NoticeList(const Call& call) {
  const bool picturesOnly = !call.fields.Flag("info_type");
  const int offset = call.fields.Number("offset", 0);
  const int limit = call.fields.Number("limit", 0);

  Json page = Json::array();
  int total = 0;
  for (const Notice& notice : call.data.notices) {
    if (picturesOnly && notice.kind != NoticeKind::Picture) continue;
    // Here total is still the index of this notice. With offset 2 and limit 2, the matching
    // notices 2 and 3 are taken. The loop goes on after the page is full, because the answer needs
    // the count of all that match.
    if (total >= offset && std::ssize(page) < limit) page.push_back(NoticeEntry(call, notice, total));
    ++total;
  }
  return {{"infos", page}, {"offset", offset}, {"limit", limit}, {"total", total}};
}

Json UnreadNotices(const Call& call) {
  Json ids = Json::array();
  for (const Notice& notice : call.data.notices) {
    // For account 0 nothing is looked up and no notice is reported as unread.
    if (call.account != 0 &&
        !call.db.Exists("SELECT 1 FROM read_notices WHERE account = ? AND notice = ?", {call.account, notice.id})) {
      ids.push_back(notice.id);
    }
  }
  return {{"infos", ids}, {"count", ids.size()}};
}

Json ReadNotices(const Call& call) {
  Json infos = Json::array();
  // The ids come as JSON text inside a form field, so the text is parsed into fields of its own
  // first.
  for (const int id : Fields::FromJson(call.fields.Text("info_id_list")).Numbers("list")) {
    const Notice* notice = FindById(call.data.notices, id);
    if (notice == nullptr || call.account == 0) continue;
    // An id that stands twice in the list is inserted only the first time. Its second entry comes
    // back with no prizes, and so does a notice read earlier.
    const bool isFirstReading = call.db.Run("INSERT OR IGNORE INTO read_notices VALUES (?, ?)", {call.account, id}) > 0;
    const Json prizes = isFirstReading ? NoticePrizes(call, *notice) : Json::array();
    for (const Json& prize : prizes) GrantPrize(call, prize.at("pid"));
    infos.push_back({{"info_id", id}, {"prizes", prizes}});
  }
  return {{"infos", infos}};
}

// Names the folder web/information/kelmo/1.
Json InformationVersion(const Call& /*call*/) { return {{"appli_type", "kelmo"}, {"version", "1"}}; }

}  // namespace server::api
