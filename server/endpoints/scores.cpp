/*
 * Keeps each account's best result per chart and month and builds rankings from them. A result
 * raises two rows of the scores table, one for its month and one under AllTime, both through
 * RaiseRecord. Three kinds of request feed it: single plays, summed-up records and scores from
 * event stages, which differ in how they may change the play count. Standings mixes the stored
 * scores with generated rivals, sorts and ranks them, and the ranking requests only reshape its
 * result.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "server/endpoints/api.h"

namespace server::api {
namespace {

// The month under which the best of all months is kept.
constexpr int AllTime = 0;
// Courses run from 0 to this value, so rivals.top_scores needs an entry for each of the five.
constexpr int LastCourse = 4;
// Also limits what CallersStanding can find: a caller placed below this line counts as not listed.
constexpr int RankingLength = 100;

struct Chart {
  std::string song;
  int course = 0;
};

// The zeros matter to SendScore, which sets only chart, score and time. The designated
// initialisers must follow the order of these members.
struct Play {
  Chart chart;
  int score = 0;
  int good = 0;
  int possible = 0;
  int ng = 0;
  int combo = 0;
  int barrage = 0;
  int rate = 0;
  int options = 0;
  int crown = 0;
  int count = 0;
  Instant time = 0;
};

// Standings fills the first five members by position from a database row, so their order must not
// change. The rank stays 0 until the list has been sorted.
struct Standing {
  int score = 0;
  std::string name;
  std::string number;
  Instant time = 0;
  bool isCaller = false;
  int rank = 0;
};

// The key is a parameter because requests name the song differently, some "music_id" and others
// "mid".
Chart ReadChart(const Fields& fields, const std::string& songKey) {
  return {fields.Text(songKey), fields.Number("course", 0, LastCourse)};
}

int ReadMonth(const Fields& fields) {
  const int month = fields.Number("yyyymm", 197001, 999912);
  // The range alone would let 202400 and 202413 through, whose last two digits are 0 and 13.
  Require(month % 100 >= 1 && month % 100 <= 12, Code::BadParameter, "no such month");
  return month;
}

Play ReadPlay(const Fields& fields) {
  return {.chart = ReadChart(fields, "music_id"),
          .score = fields.Number("score", 0),
          .good = fields.Number("good"),
          .possible = fields.Number("possible"),
          .ng = fields.Number("ng"),
          .combo = fields.Number("combo"),
          .barrage = fields.Number("barrage"),
          .rate = fields.Number("rate"),
          .options = fields.Number("options"),
          .crown = fields.Number("crown", 0, 2),
          .count = fields.Number("playcount", 0),
          .time = fields.Number("timestamp")};
}

/// A play counts for the month it was played in, however late it arrives, but never for one yet to come.
int MonthOfPlay(const Call& call, const Play& play) { return MonthOf(std::min(play.time, call.now)); }

/// Raises the caller's record of one month, and tells whether the score was a new best.
bool RaiseRecord(const Call& call, const Play& play, int month, int addedPlays, int leastPlays) {
  // Appends the four key values, in the order in which each statement below ends. The last
  // statement reuses ?1 and ?2, and SQLite gives a bare ? the number after the largest so far, so
  // its nine values take 1 to 9 and the key 10 to 13.
  const auto ofRecord = [&](Database::Values values) {
    values.insert(values.end(), {play.chart.song, play.chart.course, month, call.account});
    return values;
  };
  call.db.Run("INSERT OR IGNORE INTO scores (music_id, course, month, account) VALUES (?, ?, ?, ?)", ofRecord({}));
  // These columns rise on their own, even when the score is no new best. The play count becomes
  // the larger of two: with 9 kept, one added play gives max(9 + 1, 0) = 10, while a reported sum
  // of 12 gives max(9 + 0, 12) = 12 and gives 12 again when re-sent.
  call.db.Run(
      "UPDATE scores SET crown = max(crown, ?), playcount = max(playcount + ?, ?),"
      " lastplayed_timestamp = max(lastplayed_timestamp, ?)"
      " WHERE music_id = ? AND course = ? AND month = ? AND account = ?",
      ofRecord({play.crown, addedPlays, leastPlays, play.time}));
  // An event stage sends its score alone, so the same score may come again with its counts.
  return call.db.Run(
             "UPDATE scores SET score = ?1, good = ?2, possible = ?, ng = ?, combo = ?, barrage = ?, rate = ?,"
             " options = ?, achieved = ? WHERE (score < ?1 OR (score = ?1 AND good = 0 AND ?2 > 0))"
             " AND music_id = ? AND course = ? AND month = ? AND account = ?",
             ofRecord({play.score, play.good, play.possible, play.ng, play.combo, play.barrage, play.rate, play.options,
                       std::min(play.time, call.now)})) > 0;
}

/// Records one play, which is counted once however often it is sent.
void RecordPlay(const Call& call, const Play& play) {
  // The result is 1 for a new play and 0 for one already stored. Both records are raised either
  // way, but a re-sent play adds 0 to their counts.
  const int added = call.db.Run("INSERT OR IGNORE INTO plays VALUES (?, ?, ?, ?, ?)",
                                {call.account, play.chart.song, play.chart.course, play.time, play.score});
  RaiseRecord(call, play, MonthOfPlay(call, play), added, 0);
  RaiseRecord(call, play, AllTime, added, 0);
}

Json Records(const Call& call, int month, const std::optional<Chart>& only) {
  // The third value switches the filter: 1 makes the bracket true for every chart, 0 leaves only
  // the song and course bound after it.
  Json records = call.db.Rows(
      "SELECT music_id, course, barrage, combo, good, ng, options, rate, possible, score,"
      " CAST(achieved AS TEXT) AS highscore_timestamp, playcount, lastplayed_timestamp, crown"
      " FROM scores WHERE account = ? AND month = ? AND (? OR (music_id = ? AND course = ?)) ORDER BY music_id, course",
      {call.account, month, only ? 0 : 1, only ? only->song : "", only ? only->course : 0});
  return {{"records", std::move(records)}};
}

/// Made-up rivals, the same whenever a chart and month are asked for.
std::vector<Standing> SampleStandings(const Call& call, const Chart& chart, int month) {
  const SampleRivals& rivals = call.data.rivals;
  const int age = MonthsBetween(month, MonthOf(call.now));
  // Months still to come, months too far back and songs not in the catalogue get no rivals.
  if (age < 0 || age >= rivals.months || FindById(call.catalogue.songs, chart.song) == nullptr) return {};

  // The generator is seeded from the chart and month alone and draws twice for each name in turn.
  // Another text format, order of names or number of draws would therefore change the scores
  // already shown.
  const std::string subject = fmt::format("{} {} {}", chart.song, chart.course, month);
  std::seed_seq seed(subject.begin(), subject.end());
  std::mt19937 random(seed);
  const Instant start = StartOfMonth(month);
  // Keeps the times from lying ahead of the clock: on the first of the month the span is 1 and
  // every time equals start, on the tenth it is 9 * Day + 1. The limit of 28 days fits into every
  // month.
  const Instant span = std::min(StartOfDay(call.now) - start + 1, 28 * Day);

  std::vector<Standing> standings;
  for (const std::string& name : rivals.names) {
    // Gives 150 to 1000 thousandths of the top score, rounded down to a multiple of ten. A top
    // score of 1234000 at 457 gives 1234 * 457 = 563938 and then 563930. Dividing by 1000 first
    // keeps the product from exceeding the top score.
    const auto permille = static_cast<int>(150 + random() % 851);
    standings.push_back({.score = rivals.top_scores.at(chart.course) / 1000 * permille / 10 * 10,
                         .name = rivals.mark + name,
                         .number = fmt::format("sample{:02}", standings.size() + 1),
                         .time = start + static_cast<Instant>(random()) % span});
  }
  return standings;
}

/// Best first; equal scores share a rank. The ranking of all time has this month's samples.
std::vector<Standing> Standings(const Call& call, const Chart& chart, int month) {
  auto standings = SampleStandings(call, chart, month == AllTime ? MonthOf(call.now) : month);
  for (const Json& row :
       call.db.Rows("SELECT score, nickname, kelmo_no, achieved, account FROM scores JOIN accounts ON account = id"
                    " WHERE music_id = ? AND course = ? AND month = ? AND NOT deleted",
                    {chart.song, chart.course, month})) {
    standings.push_back(
        {row["score"], row["nickname"], row["kelmo_no"], row["achieved"], row["account"] == call.account});
  }
  // Negating the score puts the highest first. Among equals the earlier time leads, and the number
  // settles what is left, so the order does not depend on how the rows arrived.
  std::ranges::sort(standings, {},
                    [](const Standing& line) { return std::tuple(-line.score, line.time, line.number); });
  standings.resize(std::min<size_t>(standings.size(), RankingLength));
  for (int i = 0; i < std::ssize(standings); ++i) {
    // Scores of 900, 800, 800 and 700 get the ranks 1, 2, 2 and 4: a tie takes the rank above it,
    // and the next lower score goes by its place in the list.
    standings[i].rank = i > 0 && standings[i].score == standings[i - 1].score ? standings[i - 1].rank : i + 1;
  }
  return standings;
}

/// Rank -1 when the caller is not listed.
Standing CallersStanding(const std::vector<Standing>& standings) {
  const auto own = std::ranges::find_if(standings, &Standing::isCaller);
  return own != standings.end() ? *own : Standing{.rank = -1};
}

}  // namespace

Json HighScores(const Call& call) {
  // Without a song the caller's records of all charts are returned, otherwise just the one chart.
  if (!call.fields.Has("music_id")) return Records(call, AllTime, std::nullopt);
  return Records(call, AllTime, ReadChart(call.fields, "music_id"));
}

Json MonthlyHighScore(const Call& call) {
  return Records(call, ReadMonth(call.fields), ReadChart(call.fields, "music_id"));
}

Json ScoreRanking(const Call& call) {
  const Chart chart = ReadChart(call.fields, "music_id");
  const int month = ReadMonth(call.fields);
  Json lines = Json::array();
  for (const Standing& line : Standings(call, chart, month)) {
    lines.push_back({{"ranking", line.rank},
                     {"score", line.score},
                     {"name", line.name},
                     {"kelmo_no", line.number},
                     {"timestamp", line.time}});
  }
  return {{"music_id", chart.song}, {"course", chart.course}, {"target", std::to_string(month)}, {"data", lines}};
}

Json OverallRanking(const Call& call) {
  const auto standings = Standings(call, ReadChart(call.fields, "mid"), AllTime);
  Json lines = Json::array();
  for (const Standing& line : standings) {
    lines.push_back({{"rank", line.rank}, {"user_name", line.name}, {"score", line.score}, {"top_count", 0}});
  }
  // For a caller who is not listed this gives rank -1 with a score of 0.
  const Standing own = CallersStanding(standings);
  return {{"myentry", {{"rank", own.rank}, {"high_score", own.score}, {"top_count", 0}}}, {"ranking", lines}};
}

Json RegisterScore(const Call& call) {
  const Play play = ReadPlay(call.fields);
  // The play is stored before the ranking is built, so the rank returned takes it into account. It
  // is the rank of the caller's best in the month of the play, which need not be this play or the
  // current month.
  RecordPlay(call, play);
  return {{"music_id", play.chart.song},
          {"course", play.chart.course},
          {"ranking", CallersStanding(Standings(call, play.chart, MonthOfPlay(call, play))).rank}};
}

// Each of these sums up all the plays of a chart, some of which may be counted here already.
Json RegisterHighScores(const Call& call) {
  const auto records = call.fields.Records("score_list");
  for (const Fields& record : records) {
    const Play best = ReadPlay(record);
    // The sum does not say how its plays spread over the months, so the month is only credited
    // with at least one, and the whole count goes to the record of all time.
    RaiseRecord(call, best, MonthOfPlay(call, best), 0, 1);
    RaiseRecord(call, best, AllTime, 0, best.count);
  }
  return {{"count", records.size()}};
}

// An event stage sends no time by which a re-send could be told from a new play, so it adds to no play count.
Json SendScore(const Call& call) {
  const Play play = {.chart = ReadChart(call.fields, "mid"), .score = call.fields.Number("score", 0), .time = call.now};
  // Adds nothing but makes sure at least one play is counted. The answer tells only whether the
  // best of all time was raised, not that of the month.
  RaiseRecord(call, play, MonthOf(call.now), 0, 1);
  return {{"update", RaiseRecord(call, play, AllTime, 0, 1) ? 1 : 0}};
}

}  // namespace server::api
