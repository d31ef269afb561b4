/*
 * Keeps the stamp card: counts stamps, shows the pages, and hands out songs as rewards. The
 * database holds one running total per account and card, and Card spreads it over the pages
 * whenever it is asked. A play or an advert adds stamps through Card::Stamp. StampSongAddress
 * takes a reward on the first request and afterwards reads the stored row, whose expiry decides
 * how long the song can be fetched or restored.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/endpoints/api.h"

namespace server::api {
namespace {

// Stands in for a page number in requests and in stamp_rewards, for the reward that follows the
// whole card. A card must therefore have fewer pages than this.
constexpr int CompletionPage = 99;
// The game folds the page numbers onto this many lists of rewards.
constexpr int RewardLists = 3;

// The pointer leads into the catalogue, and TakeReward compares it by address.
struct Reward {
  const Song* song;
  int list;
};

// Pages 1, 2, 3, 4 give lists 1, 2, 3, 1.
int ListOfPage(int page) { return (page - 1) % RewardLists + 1; }

/// The card that is current, with the caller's progress on it. Pages count from 1.
class Card {
 public:
  // An account without a row for this card has no stamps yet, so a new round starts at 0 without
  // any reset.
  explicit Card(const Call& call)
      : _call(call), _rules(call.data.stampCard), _start(StartOfRound(call.opening, _rules.days, call.now)) {
    const Json counts = call.db.Column("SELECT count FROM stamps WHERE account = ? AND card = ?", {call.account, Id()});
    if (!counts.empty()) _stamps = counts.front();
  }

  /// The day it began, as the number yyyymmdd.
  int Id() const { return std::stoi(StartDate().substr(0, 8)); }
  std::string StartDate() const { return DateText(_start); }
  // The last moment before the next round begins, hence the minus 1.
  std::string EndDate() const { return DateText(_start + _rules.days * Day - 1); }
  int Pages() const { return static_cast<int>(_rules.pages.size()); }
  // Pages count from 1 but the vector from 0; a page outside the card throws.
  int Slots(int page) const { return _rules.pages.at(page - 1).stamps; }

  // Takes the slots of the earlier pages off the total and limits the rest to this page. With 10
  // slots a page and 14 stamps, page 1 shows 10, page 2 shows 4, and page 3, left with -6, shows
  // 0.
  int StampsOn(int page) const {
    int left = _stamps;
    for (int earlier = 1; earlier < page; ++earlier) left -= Slots(earlier);
    return std::clamp(left, 0, Slots(page));
  }

  bool IsFull(int page) const { return StampsOn(page) == Slots(page); }

  bool IsTaken(int page) const {
    return _call.db.Exists("SELECT 1 FROM stamp_rewards WHERE account = ? AND card = ? AND page = ?",
                           {_call.account, Id(), page});
  }

  // An ordinary page is earned when it is full. The completion reward needs the reward of each
  // page to have been taken, not just the pages filled. The range test comes before IsFull, which
  // would throw for a page outside the card.
  bool HasEarned(int page) const {
    if (page != CompletionPage) return page >= 1 && page <= Pages() && IsFull(page);
    for (int earlier = 1; earlier <= Pages(); ++earlier) {
      if (!IsTaken(earlier)) return false;
    }
    return true;
  }

  /// Stamps the first page that has room; what does not fit there is lost.
  Json Stamp(int count) {
    // The search stops at the last page even when that is full; nothing is gained then.
    int page = 1;
    while (page < Pages() && IsFull(page)) ++page;
    // With 2 free slots and 3 stamps, 2 are gained, and the page reported is the one just filled,
    // not the next.
    const int gained = std::min(count, Slots(page) - StampsOn(page));
    _stamps += gained;
    _call.db.Run("INSERT OR REPLACE INTO stamps VALUES (?, ?, ?)", {_call.account, Id(), _stamps});
    return {{"getnum", gained},
            {"totalnum", StampsOn(page)},
            {"sid", std::to_string(Id())},
            {"snumber", page},
            {"end_date", EndDate()}};
  }

 private:
  // The order of these members matters: _start is computed from _rules, so _rules must be declared
  // before it.
  const Call& _call;
  const server::StampCard& _rules;
  Instant _start;
  int _stamps = 0;
};

/// The stamp songs are dealt out to the pages in turn; the completion songs follow the last page.
std::vector<Reward> Rewards(const Call& call) {
  const int pages = static_cast<int>(call.data.stampCard.pages.size());
  std::vector<Reward> rewards;
  for (const Song& song : call.catalogue.songs) {
    // Only stamp songs are in the list so far, so its size is the number of this song among them.
    // With 4 pages, the fifth song goes to page 1 again. The completion songs must be added after
    // this loop.
    if (song.role == "stamp") rewards.push_back({&song, ListOfPage(static_cast<int>(rewards.size()) % pages + 1)});
  }
  for (const std::string& id : call.data.stampCard.completion_songs) {
    // An id that the catalogue lacks is passed over. With 4 pages these songs count as page 5,
    // which is list 2.
    if (const Song* song = FindById(call.catalogue.songs, id)) rewards.push_back({song, ListOfPage(pages + 1)});
  }
  return rewards;
}

Instant RewardExpiry(const Call& call) {
  // The reward lasts to the end of a day: with reward_days at 0 it ends with today, and with 1 it
  // ends with tomorrow.
  return StartOfDay(call.now) + (call.data.stampCard.reward_days + 1) * Day - 1;
}

void TakeReward(const Call& call, int cardId, int page, const Song& song) {
  const Card card(call);
  // The game names the card it is showing, which may be from a round that is over; its stamps no
  // longer count.
  Require(cardId == card.Id(), Code::RewardGone, "that card has ended");
  // The completion page accepts a song from any list, the other pages just those of their own
  // list. The song must come from the same catalogue, as addresses are compared.
  const bool isOffered = std::ranges::any_of(Rewards(call), [&](const Reward& reward) {
    return reward.song == &song && (page == CompletionPage || reward.list == ListOfPage(page));
  });
  Require(card.HasEarned(page) && isOffered, Code::NotEarned, "that reward has not been earned");
  // The expiry is fixed here, so asking for the song again does not extend it.
  call.db.Run("INSERT INTO stamp_rewards VALUES (?, ?, ?, ?, ?)",
              {call.account, cardId, page, song.id, RewardExpiry(call)});
}

}  // namespace

Json StampCard(const Call& call) {
  const Card card(call);
  Json pages = Json::array();
  for (int page = 1; page <= card.Pages(); ++page) {
    pages.push_back({{"maxnum", card.Slots(page)},
                     {"totalnum", card.StampsOn(page)},
                     {"dl", card.IsTaken(page) ? 1 : 0},
                     {"bgimg", ""},
                     {"flavor", call.data.stampCard.pages.at(page - 1).flavor}});
  }
  return {{"sid", std::to_string(card.Id())},
          {"title", call.data.stampCard.title},
          {"card_count", card.Pages()},
          {"card", pages},
          {"compdl", card.IsTaken(CompletionPage) ? 1 : 0},
          {"priority", 1},
          {"start_date", card.StartDate()},
          {"end_date", card.EndDate()}};
}

Json PlayStamp(const Call& call) {
  const auto& rules = call.data.stampCard;
  // The number from 0 to 2 is an index into stamps_for_play, which is checked on loading to hold
  // three values.
  const int earned = rules.stamps_for_play.at(call.fields.Number("clear", 0, 2));
  Json entry = Card(call).Stamp(earned + (call.fields.Flag("boost") ? rules.stamps_for_boost : 0));
  // Adds to the fields that Stamp returned; the reset date is the start of tomorrow.
  entry.update({{"stype", 0}, {"adtype", 0}, {"boost_left", 0}, {"reset_date", DateText(StartOfDay(call.now) + Day)}});
  return entry;
}

Json AdvertStamp(const Call& call) {
  // The number does not affect the result: the stamps are the same for each stype.
  call.fields.Number("stype", 1, 4);
  return Card(call).Stamp(call.data.stampCard.stamps_for_advert);
}

Json StampSongList(const Call& call) {
  Json songs = Json::array();
  for (const Reward& reward : Rewards(call)) {
    songs.push_back(SongListing(call, *reward.song));
    // The date is what a reward taken now would get, not that of one already taken.
    songs.back().update({{"sindex", reward.list}, {"expire_date", DateText(RewardExpiry(call))}});
  }
  return SongList(call, songs);
}

// Asking again for a reward already taken is how the game restores it, or repeats a failed download.
Json StampSongAddress(const Call& call) {
  const int cardId = call.fields.Number("sid");
  const int page = call.fields.Number("snumber", 1);
  const Song* song = FindById(call.catalogue.songs, call.fields.Text("mid"));
  Require(song != nullptr, Code::NoSuchSong, "no such song");

  // A function, because the row is read twice: once to see whether the page's reward was taken,
  // and again after TakeReward may have written it.
  const auto taken = [&] {
    return call.db.Row("SELECT song, expiry FROM stamp_rewards WHERE account = ? AND card = ? AND page = ?",
                       {call.account, cardId, page});
  };
  if (taken().is_null()) TakeReward(call, cardId, page, *song);
  const Json reward = taken();
  // One page gives one song. A request for a different one fails here, and so does an expired
  // reward, since its row remains and it is not taken anew.
  Require(reward["song"] == song->id && reward["expiry"] > call.now, Code::RewardGone,
          "another song was chosen, or its time is up");
  return {{"url", call.site.Url(song->file)}, {"expires_date", DateText(reward["expiry"])}};
}

Json RestorableStampSongs(const Call& call) {
  Json songs = Json::array();
  // A song taken more than once appears once. SQLite fills card and page from the row with the
  // latest expiry, so they belong to the date that is sent.
  for (const Json& reward : call.db.Rows("SELECT card, page, song, max(expiry) AS expiry FROM stamp_rewards"
                                         " WHERE account = ? AND expiry > ? GROUP BY song ORDER BY card, page",
                                         {call.account, call.now})) {
    const Song* song = FindById(call.catalogue.songs, reward["song"]);
    if (song == nullptr) continue;
    songs.push_back(SongListing(call, *song));
    songs.back().update(
        {{"sid", reward["card"]}, {"snumber", reward["page"]}, {"expire_date", DateText(reward["expiry"])}});
  }
  return SongList(call, songs);
}

}  // namespace server::api
