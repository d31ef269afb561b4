/*
 * Runs recurring events in which cleared stages and watched adverts earn points, and points buy
 * prizes or skip stages. A request finds its event through ListedEvent, or through PlayableEvent
 * where it must be refused once the days of play are past. Points and advert counters live in one
 * event_players row per account and event, stage progress in event_stages, and the time needed for
 * a whole difficulty in event_clears. Progress is loaded into a StageProgress, changed there by a
 * clear or a skip, and written back by SaveProgress. For a skip or an exchange the points are
 * taken first, so too few points leave everything else untouched.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/endpoints/api.h"
#include "server/endpoints/stage_progress.h"

namespace server::api {
namespace {

// Both SetEventPoints and GainEventPoints hold to this limit: the first clamps what is stored, the
// second works out how much of a gain still fits.
constexpr int PointCap = 999999;
constexpr int BranchingLayout = 1;
constexpr int VerticalLayout = 2;
constexpr int SpecialAdvert = 2;
// The game drops an exchanged song on the date it is given; fetching the song again renews that date.
constexpr int PrizeSongDays = 3650;

/// An event goes round for ever: some days of play, then some on which points can only be spent.
struct Round {
  // StartOfRound gets the length of a whole round, play and exchange days together. With 7 days of
  // play and 3 of exchange, playEnd is start + 7 * Day - 1, the last instant of play, and
  // exchangeEnd is start + 10 * Day - 1. Only the upper end is tested for isPlayable, which takes
  // for granted that start is not later than now.
  Round(const Call& call, const Event& event)
      : start(StartOfRound(call.opening, event.play_days + event.exchange_days, call.now)),
        playEnd(start + event.play_days * Day - 1),
        exchangeEnd(playEnd + event.exchange_days * Day),
        isPlayable(call.now <= playEnd) {}

  // Members are initialised in the order they are declared, and each one after start is worked out
  // from one above it, so this order must stay.
  Instant start;
  Instant playEnd;
  Instant exchangeEnd;
  bool isPlayable;
};

// Finds the event at whatever point of its round it is. Requests that must still work in the
// exchange days, such as status, prize list and exchange, use this one. The dereference relies on
// Require not returning when its condition is false.
const Event& ListedEvent(const Call& call) {
  const Event* event = FindById(call.data.events, call.fields.Text("eid"));
  Require(event != nullptr, Code::EventOver, "no such event");
  return *event;
}

// The stricter lookup, for requests that earn points, skip stages or fetch what is needed to play.
const Event& PlayableEvent(const Call& call) {
  const Event& event = ListedEvent(call);
  Require(Round(call, event).isPlayable, Code::EventOver, "the event is over");
  return event;
}

// The range passed runs from 0 to the last index, so the result can be used directly in
// event.difficulties.at. With three difficulties it is 0 to 2.
int RequestedDifficulty(const Call& call, const Event& event) {
  return call.fields.Number("difficulty_id", 0, static_cast<int>(event.difficulties.size()) - 1);
}

// Searches only the tree of the requested difficulty, so a stage_id that exists only in another
// difficulty is refused. The reference points into the event and lives as long as it does.
const Stage& RequestedStage(const Call& call, const Event& event) {
  const Stage* stage =
      FindById(event.difficulties.at(RequestedDifficulty(call, event)), call.fields.Number("stage_id"));
  Require(stage != nullptr, Code::BadParameter, "no such stage");
  return *stage;
}

std::string ArchiveOf(const Call& call, const Event& event) {
  const EventArchive* archive = FindById(call.catalogue.events, event.id);
  return archive != nullptr ? archive->file : "";
}

// An event for which no archive file is named gets version 0, without asking the catalogue.
int64_t ArchiveVersion(const Call& call, const Event& event) {
  const std::string file = ArchiveOf(call, event);
  return file.empty() ? 0 : call.catalogue.VersionOf(file);
}

/// The caller's points and advert counters, made on first use.
Json Player(const Call& call, const std::string& eventId) {
  // The insert does nothing when the row exists, so the select finds one either way. The plain
  // UPDATE statements of the advert functions would change nothing without a row, and rely on
  // having passed through here before.
  call.db.Run("INSERT OR IGNORE INTO event_players (account, event) VALUES (?, ?)", {call.account, eventId});
  return call.db.Row("SELECT * FROM event_players WHERE account = ? AND event = ?", {call.account, eventId});
}

int Points(const Call& call, const std::string& eventId) { return Player(call, eventId).at("point"); }

// Takes the price from the caller's points and returns the part of the answer that tells of it.
// With 500 points, a price of 300 leaves 200, while a price of 600 gives -100 and is refused
// before anything is written. A price of 0 passes and simply reports the present points.
Json Spend(const Call& call, const Event& event, int price) {
  const int left = Points(call, event.id) - price;
  Require(left >= 0, Code::NotEarned, "too few points");
  SetEventPoints(call, event.id, left);
  return {{"use_point", price}, {"point", left}};
}

// Only stages that were saved before have a row. The others are missing from the map, which is why
// StageProgress is given the stage tree as well.
StageProgress LoadProgress(const Call& call, const Event& event, int difficulty) {
  std::map<int, StageState> states;
  for (const Json& row : call.db.Rows("SELECT * FROM event_stages WHERE account = ? AND event = ? AND difficulty = ?",
                                      {call.account, event.id, difficulty})) {
    states[row["stage"]] = {row["open"], row["clear"] == 1};
  }
  return {event.difficulties.at(difficulty), std::move(states)};
}

// Writes every stage of the difficulty and not just the one played, because clearing one stage can
// open others.
void SaveProgress(const Call& call, const Event& event, int difficulty, const StageProgress& progress) {
  for (const Stage& stage : event.difficulties.at(difficulty)) {
    const StageState& state = progress.Of(stage.id);
    call.db.Run(
        "INSERT OR REPLACE INTO event_stages VALUES (?, ?, ?, ?, ?, ?)",
        {call.account, event.id, difficulty, stage.id, static_cast<int>(state.opening), state.isCleared ? 1 : 0});
  }
  // The stored value is the time since the start of the round: a difficulty finished two days and
  // an hour in gives 2 * Day plus one hour. This runs again at each later save of a finished
  // difficulty, and the ignored insert keeps the time already recorded from being replaced by a
  // longer one.
  if (progress.IsAllCleared()) {
    call.db.Run("INSERT OR IGNORE INTO event_clears VALUES (?, ?, ?, ?)",
                {call.account, event.id, difficulty, call.now - Round(call, event).start});
  }
}

// Describes a stage as it is defined, without the caller's progress, which DifficultyStatus
// reports. A song that the catalogue lacks does not stop the answer: its stage is sent with a file
// size of 0.
Json StageEntry(const Call& call, const Stage& stage) {
  const Song* song = FindById(call.catalogue.songs, stage.song);
  Json targets = Json::array();
  for (const Target& target : stage.targets) targets.push_back({{"type", target.kind}, {"count", target.count}});
  return {{"stage_id", stage.id},
          {"id", stage.song},
          {"file_size", song != nullptr ? call.catalogue.SizeOf(song->file) : 0},
          {"stage_name", stage.name},
          {"difficulty", stage.course},
          {"clear_target", targets},
          {"skip_point", stage.skip_price},
          {"get_point", stage.points},
          {"next", stage.next}};
}

Json DifficultyStatus(const Call& call, const Event& event, int difficulty) {
  const StageProgress progress = LoadProgress(call, event, difficulty);
  Json stages = Json::array();
  for (const Stage& stage : event.difficulties.at(difficulty)) {
    const StageState& state = progress.Of(stage.id);
    stages.push_back({{"stage_id", stage.id}, {"open", state.opening}, {"clear", state.isCleared ? 1 : 0}});
  }
  return {{"difficulty_id", difficulty}, {"music_status", stages}, {"stage_clear", progress.IsAllCleared() ? 1 : 0}};
}

// Counts from the start of the day, so the date is the same at whatever hour it is asked for.
std::string PrizeSongExpiry(const Call& call) { return DateText(StartOfDay(call.now) + PrizeSongDays * Day); }

// Parts the prizes between the two exchange requests: with isSong true only a prize that has a
// song passes, with false only one that has none.
const Prize& RequestedPrize(const Call& call, bool isSong) {
  const Prize* prize = FindById(call.catalogue.prizes, call.fields.Number("pid"));
  Require(prize != nullptr && prize->song.empty() != isSong, Code::BadParameter, "no such prize");
  return *prize;
}

/// A prize already owned costs nothing, which makes a second download and a re-send free.
Json Exchange(const Call& call, const Prize& prize) {
  // The looser lookup is needed here, since prizes can still be bought in the exchange days, when
  // PlayableEvent would refuse.
  const Event& event = ListedEvent(call);
  const auto offer = std::ranges::find(event.offers, prize.id, &Offer::prize);
  Require(offer != event.offers.end(), Code::BadParameter, "the event does not offer that prize");
  // Ownership has to be read before GrantPrize, or every prize would look owned and cost nothing.
  // Spend also has to come first, so that a caller with too few points is refused before the prize
  // is granted.
  Json entry = Spend(call, event, OwnsPrize(call, prize.id) ? 0 : offer->price);
  GrantPrize(call, prize.id);
  return entry;
}

// The stored count holds only for the day stored beside it, so no reset is needed at midnight.
// With a limit of 10 and a count of 4, a row of today leaves 6 and a row of yesterday leaves 10.
int AdvertsLeftToday(const Call& call, const Event& event) {
  const Json player = Player(call, event.id);
  return event.adverts.daily_limit -
         (player["advert_day"] == StartOfDay(call.now) ? player["advert_count"].get<int>() : 0);
}

// Where the advert itself counts towards the limit, CountAdvert must run first, so that "remain"
// already leaves it out.
Json AdvertReward(const Call& call, const Event& event, int points) {
  Json entry = GainEventPoints(call, event.id, points);
  entry["remain"] = AdvertsLeftToday(call, event);
  return entry;
}

// Refuses when the day's adverts are used up, otherwise adds one. The new count is rebuilt from
// what is left: with a limit of 10 and 6 left it becomes 10 - 6 + 1 = 5, and on a new day 10 - 10
// + 1 = 1. The bonus count is not tied to the day and grows until AdvertBonusPoints clears it.
void CountAdvert(const Call& call, const Event& event) {
  const int left = AdvertsLeftToday(call, event);
  Require(left > 0, Code::NotEarned, "no more adverts are paid today");
  call.db.Run(
      "UPDATE event_players SET advert_day = ?, advert_count = ?, bonus_count = bonus_count + 1"
      " WHERE account = ? AND event = ?",
      {StartOfDay(call.now), event.adverts.daily_limit - left + 1, call.account, event.id});
}

}  // namespace

// Works whether or not the caller has a row yet. In the statement ?3 takes the clamped points a
// second time, for the case that the row exists.
void SetEventPoints(const Call& call, const std::string& eventId, int points) {
  call.db.Run("INSERT INTO event_players (account, event, point) VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET point = ?3",
              {call.account, eventId, std::clamp(points, 0, PointCap)});
}

// Pays only what fits under the cap and reports the amount really paid. With 999990 points held, a
// gain of 50 pays 9 and ends at 999999.
Json GainEventPoints(const Call& call, const std::string& eventId, int points) {
  const int held = Points(call, eventId);
  const int gained = std::min(points, PointCap - held);
  SetEventPoints(call, eventId, held + gained);
  return {{"get_point", gained}, {"point", held + gained}};
}

Json EventList(const Call& call) {
  Json events = Json::array();
  for (const Event& event : call.data.events) {
    const Round round(call, event);
    // The date is the end of the phase the event is in now: the end of play while it can be
    // played, after that the end of the exchange.
    events.push_back({{"eid", event.id},
                      {"datetime", DateText(round.isPlayable ? round.playEnd : round.exchangeEnd)},
                      {"status", round.isPlayable ? 1 : 0},
                      {"banner_url", call.site.Url("pictures/events/" + event.id + "_banner.png")},
                      {"bg_url", call.site.Url("pictures/events/" + event.id + "_chooser.png")}});
  }
  return {{"event_list", events}};
}

Json EventData(const Call& call) {
  const Event& event = PlayableEvent(call);
  Json difficulties = Json::array();
  for (const StageTree& tree : event.difficulties) {
    Json stages = Json::array();
    for (const Stage& stage : tree) stages.push_back(StageEntry(call, stage));
    // The size is read before the new entry is added, so the ids count 0, 1, 2 and match the
    // indexes that RequestedDifficulty accepts.
    difficulties.push_back({{"difficulty_id", difficulties.size()}, {"music", stages}});
  }
  return {{"datetime", DateText(Round(call, event).playEnd)},
          {"update_time", ArchiveVersion(call, event)},
          {"layout", event.vertical ? VerticalLayout : BranchingLayout},
          {"difficulty_num", difficulties.size()},
          {"difficulty", difficulties},
          {"ad_point", event.adverts.points},
          {"sp_ad_point", event.adverts.special_points},
          {"bonus_point", event.adverts.bonus_points},
          {"tutorial_url", call.site.Url("pictures/events/tutorial_")},
          {"tutorial_num", event.tutorial_pages}};
}

// Unlike EventData, this answers in the exchange days too, when the caller still needs the point
// balance.
Json EventStatus(const Call& call) {
  const Event& event = ListedEvent(call);
  Json difficulties = Json::array();
  for (int difficulty = 0; difficulty < std::ssize(event.difficulties); ++difficulty) {
    difficulties.push_back(DifficultyStatus(call, event, difficulty));
  }
  const Json player = Player(call, event.id);
  return {{"difficulty", difficulties},
          {"point", player["point"]},
          {"sp_ad_flag", player["sp_ad_flag"]},
          {"bonus_count", player["bonus_count"]}};
}

Json EventResult(const Call& call) {
  const Event& event = PlayableEvent(call);
  const int difficulty = RequestedDifficulty(call, event);
  const Stage& stage = RequestedStage(call, event);
  StageProgress progress = LoadProgress(call, event, difficulty);
  Require(progress.IsPlayable(stage), Code::NotEarned, "the stage is closed");

  // The answer for a play that did not clear the stage: nothing gained, nothing opened. The
  // branches below overwrite only what differs.
  Json entry = {{"get_point", 0}, {"point", Points(call, event.id)}, {"open", Json::array()}};
  const bool isKnownAsCleared = call.fields.Flag("last_cleared");
  if (call.fields.Flag("clear")) {
    // Suppose a stage pays 100 and the caller holds 400. The first clear pays 100 and leaves 500.
    // If it is sent again with last_cleared unset, the answer again says 100 gained and 500 held,
    // since "point" was read above after the first payment. A replay with last_cleared set goes to
    // the other branch and is paid anew, leaving 600.
    if (progress.Of(stage.id).isCleared && !isKnownAsCleared) {
      // A first clear whose answer was lost: tell it again, and do not pay it again.
      entry.update({{"get_point", stage.points}, {"open", progress.WaitingAfter(stage)}});
    } else {
      entry.update(GainEventPoints(call, event.id, stage.points));
      entry["open"] = progress.Clear(stage);
      SaveProgress(call, event, difficulty, progress);
    }
  }
  // At least four values are needed, as at throws for a missing one. Their order is also that of
  // ad_type 1 to 4 in ResultAdvertPoints.
  const std::vector<int>& offers = event.adverts.result_points;
  entry.update({{"just_ad_point", offers.at(0)},
                {"buff_ad_point", offers.at(1)},
                {"near_ad_point", offers.at(2)},
                {"miss_ad_point", offers.at(3)}});
  return entry;
}

Json StageSkip(const Call& call) {
  const Event& event = PlayableEvent(call);
  const int difficulty = RequestedDifficulty(call, event);
  const Stage& stage = RequestedStage(call, event);
  StageProgress progress = LoadProgress(call, event, difficulty);
  Require(progress.IsPlayable(stage) && progress.IsWorthSkipping(stage), Code::NotEarned, "there is nothing to skip");

  // Payment comes before the clear, so a caller who cannot afford the skip keeps the stage as it
  // was. A skip opens the following stages like a clear but pays no stage points.
  Json entry = Spend(call, event, stage.skip_price);
  entry["open"] = progress.Clear(stage);
  SaveProgress(call, event, difficulty, progress);
  return entry;
}

// Reads the time SaveProgress recorded. No row means the difficulty was never saved as fully
// cleared, and the request is refused.
Json EventClear(const Call& call) {
  const Event& event = ListedEvent(call);
  const Json times =
      call.db.Column("SELECT seconds FROM event_clears WHERE account = ? AND event = ? AND difficulty = ?",
                     {call.account, event.id, RequestedDifficulty(call, event)});
  Require(!times.empty(), Code::NotEarned, "some stages are not cleared");
  return {{"time", times.front()}, {"sharetweet", event.title + "の全ステージをクリア！"}};
}

Json EventSongAddress(const Call& call) {
  const Event& event = PlayableEvent(call);
  const Song* song = FindById(call.catalogue.songs, call.fields.Text("mid"));
  // The lambda follows the song pointer, which may be null. That is why the check below tests the
  // pointer first: && then never gets to call the lambda.
  const auto playsSong = [&](const StageTree& tree) { return std::ranges::count(tree, song->id, &Stage::song) > 0; };
  Require(song != nullptr && std::ranges::any_of(event.difficulties, playsSong), Code::NotEarned,
          "no stage plays that song");
  return {{"url", call.site.Url(song->file)}};
}

Json EventArchiveAddress(const Call& call) {
  const std::string file = ArchiveOf(call, ListedEvent(call));
  Require(!file.empty(), Code::SystemError, "the event's pictures have not been built");
  return {{"url", call.site.Url(file)}, {"file_size", call.catalogue.SizeOf(file)}};
}

Json EventPrizeList(const Call& call) {
  const Event& event = ListedEvent(call);
  Json prizes = Json::array();
  for (const Offer& offer : event.offers) {
    const Prize* prize = FindById(call.catalogue.prizes, offer.prize);
    // An offer whose prize is not in the catalogue is left out, so the list can be shorter than
    // event.offers.
    if (prize == nullptr) continue;
    const bool isOwned = OwnsPrize(call, prize->id);
    prizes.push_back({{"pid", prize->id},
                      {"ptype", prize->type},
                      {"name", prize->name},
                      {"title_img", ""},
                      {"point", offer.price},
                      {"exchanged", isOwned ? 1 : 0},
                      {"exchanged_limit", isOwned && !prize->song.empty() ? PrizeSongExpiry(call) : ""}});
  }
  return {{"datetime", DateText(Round(call, event).exchangeEnd)},
          {"update_time", ArchiveVersion(call, event)},
          {"prize", prizes}};
}

Json ExchangeSong(const Call& call) {
  const Prize& prize = RequestedPrize(call, true);
  // Looked up before the exchange, because at throws when the file is missing, and by then no
  // points may have been taken.
  const std::string& file = prize.files.at("");
  Json entry = Exchange(call, prize);
  entry.update({{"url", call.site.Url(file)},
                {"id", prize.song},
                {"file_size", call.catalogue.SizeOf(file)},
                {"datetime", PrizeSongExpiry(call)}});
  return entry;
}

Json ExchangePrize(const Call& call) { return Exchange(call, RequestedPrize(call, false)); }

Json AdvertPoints(const Call& call) {
  const Event& event = PlayableEvent(call);
  // The flag must be read before the update below replaces it. The special amount is paid only if
  // the caller asks for it and the previous advert request left the flag at 1. The sp_ad value
  // sent now decides about the next advert.
  const bool isSpecial =
      call.fields.Number("normal_ad_type", 1, 2) == SpecialAdvert && Player(call, event.id).at("sp_ad_flag") == 1;
  CountAdvert(call, event);
  call.db.Run("UPDATE event_players SET sp_ad_flag = ? WHERE account = ? AND event = ?",
              {call.fields.Number("sp_ad", 0, 1), call.account, event.id});
  return AdvertReward(call, event, isSpecial ? event.adverts.special_points : event.adverts.points);
}

Json ResultAdvertPoints(const Call& call) {
  const Event& event = PlayableEvent(call);
  // Called only for its check: an unknown stage is refused before the advert is counted.
  RequestedStage(call, event);
  CountAdvert(call, event);
  // Turns ad_type 1 to 4 into index 0 to 3, so type 1 pays the amount that EventResult offered as
  // just_ad_point.
  return AdvertReward(call, event, event.adverts.result_points.at(call.fields.Number("ad_type", 1, 4) - 1));
}

Json AdvertBonusPoints(const Call& call) {
  const Event& event = PlayableEvent(call);
  Require(Player(call, event.id).at("bonus_count") >= event.adverts.needed_for_bonus, Code::NotEarned,
          "too few adverts for the bonus");
  // Sets the count to 0 instead of subtracting the needed number: with 5 needed and 7 counted, the
  // extra 2 are lost. The bonus does not use up one of the day's adverts.
  call.db.Run("UPDATE event_players SET bonus_count = 0 WHERE account = ? AND event = ?", {call.account, event.id});
  return AdvertReward(call, event, event.adverts.bonus_points);
}

}  // namespace server::api
