#pragma once

#include "data/song/melody_kinds.h"
#include "network/api/core/entry.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {
class KelmoMelodyPlayScored;
}

namespace KELMO_APP::Network::API::Ranking {

/// A play as the server is told of it.
struct ScoreParameter {
  ScoreParameter() = default;
  ScoreParameter(std::string melodyId, MelodyDifficulty difficulty, const KelmoMelodyPlayScored& scored,
                 int64_t unixTime, int playCount);

  std::string music_id;
  int course = 0;
  int score = 0;
  int good = 0;
  int possible = 0;
  int ng = 0;
  int combo = 0;
  int barrage = 0;
  int rate = 0;
  int options = 0;
  int64_t timestamp = 0;  ///< Unix seconds.
  int playcount = 0;
  int crown = 0;  ///< 0: none; 1: cleared; 2: full combo.
  JSON_FIELDS(ScoreParameter, music_id, course, score, good, possible, ng, combo, barrage, rate, options, timestamp,
              playcount, crown)
};

/// The best play of one course as the server keeps it.
struct GetHighScoreRecord {
  std::string music_id;
  int course = 0;
  int barrage = 0;
  int combo = 0;
  int good = 0;
  int ng = 0;
  int options = 0;
  int rate = 0;
  int possible = 0;
  int score = 0;
  std::string highscore_timestamp;
  int playcount = 0;
  int64_t lastplayed_timestamp = 0;  ///< Unix seconds.
  int crown = 0;                     ///< 0: none; 1: cleared; 2: full combo.
  JSON_FIELDS(GetHighScoreRecord, music_id, course, barrage, combo, good, ng, options, rate, possible, score,
              highscore_timestamp, playcount, lastplayed_timestamp, crown)
};

struct GetHighScoreEntry : ResponseEntryBase {
  std::vector<GetHighScoreRecord> records;
  JSON_FIELDS(GetHighScoreEntry, records)
};

struct GetMonthlyHighScoreEntry : GetHighScoreEntry {};

/// One row of a monthly ranking.
struct GetScoreRankingData {
  int ranking = 0;
  int score = 0;
  std::string name;
  std::string kelmo_no;
  int64_t timestamp = 0;
  JSON_FIELDS(GetScoreRankingData, ranking, score, name, kelmo_no, timestamp)
};

struct GetScoreRankingEntry : ResponseEntryBase {
  std::string music_id;
  int course = 0;
  std::string target;
  std::vector<GetScoreRankingData> data;
  JSON_FIELDS(GetScoreRankingEntry, music_id, course, target, data)
};

struct RegisterScoreEntry : ResponseEntryBase {
  std::string music_id;
  int course = 0;
  int ranking = 0;
  JSON_FIELDS(RegisterScoreEntry, music_id, course, ranking)
};

struct RegisterHighScoresEntry : ResponseEntryBase {
  int count = 0;
  JSON_FIELDS(RegisterHighScoresEntry, count)
};

struct SendScoreEntry : ResponseEntryBase {
  int update = 0;
  JSON_FIELDS(SendScoreEntry, update)
};

struct MyEntry {
  int rank = 0;
  int high_score = 0;
  int top_count = 0;
  JSON_FIELDS(MyEntry, rank, high_score, top_count)
};

struct RankingElement {
  int rank = 0;
  std::string user_name;
  int score = 0;
  int top_count = 0;
  JSON_FIELDS(RankingElement, rank, user_name, score, top_count)
};

struct GetRankingEntry : ResponseEntryBase {
  MyEntry myentry;
  std::vector<RankingElement> ranking;
  JSON_FIELDS(GetRankingEntry, myentry, ranking)
};

}  // namespace KELMO_APP::Network::API::Ranking

namespace KELMO_APP::Network::API::Favorite {

struct FavoriteChangeEntry : ResponseEntryBase {};

}  // namespace KELMO_APP::Network::API::Favorite
