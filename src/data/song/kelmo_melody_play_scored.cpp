/*
 * Builds a play record from a local result, a server record or an imported one, and updates it
 * after each play. `UpdateScore` replaces the items and then passes through `UpdateClear`, so both
 * ways count the play, stamp the time and raise the marks. Date and time are kept as packed
 * integers.
 */
#include "data/song/kelmo_melody_play_scored.h"

#include <limits>

#include "data/legacy/legacy_import.h"
#include "framework/time/absolute_timer.h"
#include "network/api/ranking/ranking_entries.h"
#include "platform/clock.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

KelmoMelodyPlayScored::KelmoMelodyPlayScored(MelodyDifficulty difficulty) : _difficulty(difficulty) {
  SetLastPlayDate(AbsoluteTimer::GetCurrentTime());
}

KelmoMelodyPlayScored::KelmoMelodyPlayScored(const Result& result)
    : _difficulty(static_cast<MelodyDifficulty>(result.Course)) {
  // The count starts at 0, so this leaves it at 1.
  UpdateScore(result);
}

// The items follow the order of `ScoreItem`. A crown of 1 means clear, and 2 means clear and full
// combo.
KelmoMelodyPlayScored::KelmoMelodyPlayScored(const Network::API::Ranking::GetHighScoreRecord& record)
    : _playScores{record.score,   record.good,      record.possible, record.ng,  record.combo,
                  record.barrage, record.playcount, record.options,  record.rate},
      _difficulty(static_cast<MelodyDifficulty>(record.course)),
      _isClear(record.crown > 0),
      _isFullCombo(record.crown == 2) {
  // A timestamp that cannot be converted leaves the date at 0, which reads as never played.
  if (const auto time = platform::Clock::Current().ToLocal(record.lastplayed_timestamp)) SetLastPlayDate(*time);
}

KelmoMelodyPlayScored::KelmoMelodyPlayScored(const NativeExisting::GameRecordScore& imported)
    : _playScores(imported.ScoreItems),
      _difficulty(imported.Difficulty),
      _latestPlayDate(imported.LastDate),
      _latestPlayTime(imported.LastTime),
      _todayDate(imported.TodayDate),
      _isClear(imported.IsClear),
      _isFullCombo(imported.IsFullCombo) {}

std::optional<DateTime> KelmoMelodyPlayScored::LatestPlayDateTime() const {
  if (_latestPlayDate == 0) return DateTime();
  // 132645637 unpacks to year 2024, month 3, day 5. Numbers that form no date give an empty
  // result.
  return DateTime::TryCreate(_latestPlayDate >> 16, (_latestPlayDate >> 8) & 0xFF, _latestPlayDate & 0xFF,
                             (_latestPlayTime >> 16) & 0xFF, (_latestPlayTime >> 8) & 0xFF, _latestPlayTime & 0xFF);
}

void KelmoMelodyPlayScored::UpdateScore(const Result& result) {
  // The old count is read before the array is replaced, so it survives; `UpdateClear` then adds
  // this play, turning 4 into 5.
  _playScores = {result.Score,   result.Perfect,  result.Good,
                 result.Miss,    result.MaxCombo, result.Barrage,
                 GetPlayCount(), result.Options,  0};
  UpdateClear(result);
}

void KelmoMelodyPlayScored::UpdateClear(const Result& result) {
  AddPlayCount();
  _isClear = _isClear || result.IsClear;
  _isFullCombo = _isFullCombo || result.IsFullCombo;
}

void KelmoMelodyPlayScored::AddPlayCount() {
  // Stops at the largest int, since going past it would overflow. The date is still updated.
  if (GetPlayCount() < std::numeric_limits<int>::max()) ++Item(ScoreItem::PlayCount);
  SetLastPlayDate(AbsoluteTimer::GetCurrentTime());
}

// The larger unit sits in the higher bits, so packed values compare in order of time.
void KelmoMelodyPlayScored::SetLastPlayDate(DateTime time) {
  _latestPlayDate = time.Year() << 16 | time.Month() << 8 | time.Day();
  _latestPlayTime = time.Hour() << 16 | time.Minute() << 8 | time.Second();
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
