#pragma once

#include <unordered_map>

#include "data/song/kelmo_melody_play_scored.h"
#include "framework/namespaces.h"
#include "network/api/ranking/ranking_entries.h"

namespace KELMO_APP::Contents::User {

/// The player's best record on every course played here or restored from the server. Whoever changes it saves.
class HiScoreProperty {
 public:
  struct ScoreRecord {
    std::string _melodyId;
    MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
    KelmoMelodyPlayScored _scored;
    JSON_FIELDS(ScoreRecord, _melodyId, _difficulty, _scored)
  };

  struct PlayOutcome {
    bool isHiScore = false;
    KelmoMelodyPlayScored played;  ///< This one play alone, as it is registered with the server.
  };

  struct Registration {
    std::vector<Network::API::Ranking::ScoreParameter> parameters;
    std::vector<std::string> problemIds;  ///< The songs whose play time had to be replaced.
  };

  /// An empty record when the course was never played.
  KelmoMelodyPlayScored GetHiScore(const std::string& id, MelodyDifficulty difficulty) const;
  bool IsPlayed(const std::string& id) const { return !PositionsOf(id).empty(); }
  bool IsPlayed(const std::string& id, MelodyDifficulty difficulty) const { return Find(id, difficulty).has_value(); }
  bool IsClear(const std::string& id, MelodyDifficulty difficulty) const;
  bool IsFullCombo(const std::string& id, MelodyDifficulty difficulty) const;
  int GetTotalPlayCount(const std::string& id) const;
  /// The earliest date when the song was never played.
  platform::DateTime GetLastPlayDateTime(const std::string& id) const;
  std::vector<std::pair<std::string, MelodyDifficulty>> GetAllHasScoreMelodies() const;

  /// Counts a finished play. Only a strictly higher score is a new best.
  PlayOutcome SetHiScore(const Scene::MelodyPlayResult::ResultScoreParameter& result);
  /// Appends a record of the older app without looking for one that is already there.
  void SetScoreRecord(const NativeExisting::GameRecordScore& imported);
  /// Moves the shuffle bits of the option words that earlier versions stored to where they are today. Run just once.
  void ScoreMerge();
  void AllScoreReset() { *this = {}; }
  /// Takes the server's records where they are at least as good, after forgetting all others if `isReset`. The high
  /// scores then count as registered.
  void TakeOverScoreRestoration(const std::vector<GetHighScoreRecord>& records, bool isReset);

  bool HasRegisterHighScore() const { return !_hiScores.empty(); }
  /// Every record, ready to be sent to the server.
  Registration GetRegisterHighScoreParameters() const;
  /// Sent in place of a play time that is missing or is no date.
  static std::int64_t GetDefaultPlayTime();

  JSON_FIELDS(HiScoreProperty, _hiScores)
  void OnRead();

 private:
  std::span<const std::size_t> PositionsOf(const std::string& id) const;
  std::optional<std::size_t> Find(const std::string& id, MelodyDifficulty difficulty) const;
  void Append(const std::string& id, const KelmoMelodyPlayScored& scored);
  void BuildIndex();

  std::vector<ScoreRecord> _hiScores;
  std::unordered_map<std::string, std::vector<std::size_t>> _positions;  // Sorting the song list asks for every song.
};

}  // namespace KELMO_APP::Contents::User
