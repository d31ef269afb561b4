#pragma once

#include <map>

#include "data/song/kelmo_melody_play_scored.h"
#include "framework/namespaces.h"
#include "network/api/ranking/ranking_entries.h"

namespace KELMO_APP::Contents::User {

/// One course's ranking in one month, as the server listed it at `UpdateTime`.
struct RankingScoreRecord {
  std::vector<GetScoreRankingData> Score;
  std::int64_t UpdateTime = 0;
};

/// The player's own best on one course in one month, if there is one.
struct MonthlyHighScoreRecord {
  std::optional<GetHighScoreRecord> Record;
  std::int64_t UpdateTime = 0;
};

/// The plays that the server has yet to hear of, which are stored, and its recent ranking answers, which are not.
/// Times are Unix seconds of the app clock.
class RankingProperty {
 public:
  struct UpdateScoreRecord {
    std::string _melodyId;
    MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
    KelmoMelodyPlayScored _scored;
    std::int64_t _updateTime = 0;
    JSON_FIELDS(UpdateScoreRecord, _melodyId, _difficulty, _scored, _updateTime)
  };

  struct RankingRecordKey {
    std::string MelodyId;
    MelodyDifficulty Difficulty = MelodyDifficulty::Easy;
    std::string Date;  ///< The month, "yyyyMM".
    auto operator<=>(const RankingRecordKey&) const = default;
  };

  /// Whether the queue may hold plays. While it is false the queue reads as empty.
  bool IsScoreUpdate() const { return _isScoreUpdate; }
  void UpdatedScore() { _isScoreUpdate = false; }
  /// Whether the server has had the full set of high scores: it was uploaded, or came from there.
  bool IsRegisterHighScore() const { return _isRegisterHighScore; }
  void RegisterHighScoreCompleted() { _isRegisterHighScore = true; }

  void SetUpdateRankingScore(std::string melodyId, MelodyDifficulty difficulty, const KelmoMelodyPlayScored& scored,
                             std::int64_t updateTime);
  void RemoveUpdateRankingScore(const std::string& melodyId, MelodyDifficulty difficulty, std::int64_t updateTime);
  std::vector<UpdateScoreRecord> GetAllUpdateRankingScore() const;

  /// Whether the ranking must be fetched: it is not cached, or was more than 15 seconds ago.
  bool IsUpdateRanking(const RankingRecordKey& key) const;
  std::optional<RankingScoreRecord> GetRankingScore(const RankingRecordKey& key) const;
  /// When the ranking was fetched, or -1 when it is not cached.
  std::int64_t GetUpdateTime(const RankingRecordKey& key) const;
  void SetRankingScore(const RankingRecordKey& key, std::vector<GetScoreRankingData> lines, std::int64_t updateTime);
  void RemoveRankingScore(const RankingRecordKey& key) { _rankingProperties.erase(key); }

  /// The same for the player's own best, which stays fresh for a day.
  bool IsUpdateMonthlyHighScore(const RankingRecordKey& key) const;
  std::optional<MonthlyHighScoreRecord> GetMonthlyHighScore(const RankingRecordKey& key) const;
  std::int64_t GetMonthlyHighScoreUpdateTime(const RankingRecordKey& key) const;
  void SetMonthlyHighScore(const RankingRecordKey& key, std::optional<GetHighScoreRecord> highScore,
                           std::int64_t updateTime);
  /// Forgets every month of the course.
  void RemoveMonthlyHighScore(const std::string& melodyId, MelodyDifficulty difficulty);

  JSON_FIELDS(RankingProperty, _isScoreUpdate, _isRegisterHighScore, _updateScoreRecords)
  void OnRead();

 private:
  bool _isScoreUpdate = true;
  bool _isRegisterHighScore = false;
  std::vector<UpdateScoreRecord> _updateScoreRecords;

  std::map<RankingRecordKey, RankingScoreRecord> _rankingProperties;
  std::map<RankingRecordKey, MonthlyHighScoreRecord> _monthlyHighScoreRecords;
};

}  // namespace KELMO_APP::Contents::User
