#pragma once

#include <array>
#include <optional>

#include "data/json/fields.h"
#include "data/song/melody_kinds.h"
#include "data/song/result_score_parameter.h"
#include "platform/date_time.h"

namespace KELMO_APP::Network::API::Ranking {
struct GetHighScoreRecord;
}

namespace KELMO_APP::NativeExisting {
struct GameRecordScore;
}

namespace KELMO_APP::Scene::KelmoMelodyCore {

enum class ScoreItem { Score, GoodTiming, NormalTiming, BadTiming, MaxCombo, Barrage, PlayCount, Option, HitCount };
using ScoreItems = std::array<int, 9>;

/// The player's record on one course of one song. Only a better play replaces the items, whereas every play updates
/// the count, the date and the two marks.
class KelmoMelodyPlayScored {
 public:
  using Result = MelodyPlayResult::ResultScoreParameter;

  KelmoMelodyPlayScored() = default;
  /// An empty record, last played now.
  explicit KelmoMelodyPlayScored(MelodyDifficulty difficulty);
  explicit KelmoMelodyPlayScored(const Result& result);
  explicit KelmoMelodyPlayScored(const Network::API::Ranking::GetHighScoreRecord& record);
  explicit KelmoMelodyPlayScored(const NativeExisting::GameRecordScore& imported);

  int operator[](ScoreItem item) const { return _playScores.at(static_cast<std::size_t>(item)); }
  MelodyDifficulty Difficulty() const { return _difficulty; }
  bool IsClear() const { return _isClear; }
  bool IsFullCombo() const { return _isFullCombo; }
  int GetPlayCount() const { return (*this)[ScoreItem::PlayCount]; }
  /// The earliest date when never played; nothing when what is stored is no date.
  std::optional<platform::DateTime> LatestPlayDateTime() const;
  /// False for a record imported from the older app.
  bool IsCurrentAppScore() const { return _todayDate == 0; }

  /// Counts a play that is a new best, and takes its items.
  void UpdateScore(const Result& result);
  /// Counts a play that is not. The marks can only rise.
  void UpdateClear(const Result& result);
  void UpdateOption(int option) { Item(ScoreItem::Option) = option; }

  JSON_FIELDS(KelmoMelodyPlayScored, _playScores, _difficulty, _latestPlayDate, _latestPlayTime, _todayDate, _isClear,
              _isFullCombo)

 private:
  int& Item(ScoreItem item) { return _playScores.at(static_cast<std::size_t>(item)); }
  void AddPlayCount();
  void SetLastPlayDate(platform::DateTime time);

  ScoreItems _playScores{};
  MelodyDifficulty _difficulty = MelodyDifficulty::Easy;
  int _latestPlayDate = 0;  // year << 16 | month << 8 | day
  int _latestPlayTime = 0;  // hour << 16 | minute << 8 | second
  int _todayDate = 0;
  bool _isClear = false;
  bool _isFullCombo = false;
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
