/*
 * Queues plays until the server has them and caches its ranking answers, one map for a course's
 * ranking and one for the player's own monthly best. A play enters at the back of the queue and
 * leaves when its song, difficulty and time are named again; one flag decides whether the queue
 * can be read. The lookups pay no heed to age, so a caller that wants fresh data asks the matching
 * `IsUpdate` method first and stores the new answer through the setter.
 */
#include "data/user/ranking_property.h"

#include <algorithm>

#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Contents::User {
namespace {

constexpr std::int64_t ResetTime = 15;
constexpr std::int64_t HighScoreResetTime = 86400;

// Hands out a copy, so the result outlives a later change to the cache.
template <class Key, class Record>
std::optional<Record> Lookup(const std::map<Key, Record>& cache, const Key& key) {
  const auto found = cache.find(key);
  return found == cache.end() ? std::nullopt : std::optional(found->second);
}

/// The time at which the entry was fetched, or -1 when there is none.
std::int64_t UpdateTimeOf(const auto& cache, const auto& key) {
  const auto found = cache.find(key);
  return found == cache.end() ? -1 : found->second.UpdateTime;
}

bool IsStale(const auto& cache, const auto& key, std::int64_t lifetime) {
  const auto found = cache.find(key);
  // The limit itself still counts as fresh: a ranking fetched at 100 is kept at 115 and stale at
  // 116.
  return found == cache.end() || AbsoluteTimer::GetCurrentUnixTime() - found->second.UpdateTime > lifetime;
}

}  // namespace

void RankingProperty::SetUpdateRankingScore(std::string melodyId, MelodyDifficulty difficulty,
                                            const KelmoMelodyPlayScored& scored, std::int64_t updateTime) {
  _updateScoreRecords.push_back({std::move(melodyId), difficulty, scored, updateTime});
  // `UpdatedScore` lowers the flag but leaves the records, so raising it here makes those that
  // remain readable again too.
  _isScoreUpdate = true;
}

void RankingProperty::RemoveUpdateRankingScore(const std::string& melodyId, MelodyDifficulty difficulty,
                                               std::int64_t updateTime) {
  // The time tells apart two plays of the same course. If two records match in full, the one
  // queued first goes.
  const auto found = std::ranges::find_if(_updateScoreRecords, [&](const UpdateScoreRecord& play) {
    return play._melodyId == melodyId && play._difficulty == difficulty && play._updateTime == updateTime;
  });
  if (found == _updateScoreRecords.end()) return;
  _updateScoreRecords.erase(found);
  // Reached only after a removal, so a call that matches nothing leaves the flag as it was.
  _isScoreUpdate = !_updateScoreRecords.empty();
}

std::vector<RankingProperty::UpdateScoreRecord> RankingProperty::GetAllUpdateRankingScore() const {
  if (!_isScoreUpdate) return {};
  return _updateScoreRecords;
}

// The server would refuse such a play at every attempt to send the queue.
void RankingProperty::OnRead() {
  std::erase_if(_updateScoreRecords, [](const UpdateScoreRecord& play) { return !IsDefined(play._difficulty); });
}

bool RankingProperty::IsUpdateRanking(const RankingRecordKey& key) const {
  return IsStale(_rankingProperties, key, ResetTime);
}

std::optional<RankingScoreRecord> RankingProperty::GetRankingScore(const RankingRecordKey& key) const {
  return Lookup(_rankingProperties, key);
}

std::int64_t RankingProperty::GetUpdateTime(const RankingRecordKey& key) const {
  return UpdateTimeOf(_rankingProperties, key);
}

void RankingProperty::SetRankingScore(const RankingRecordKey& key, std::vector<GetScoreRankingData> lines,
                                      std::int64_t updateTime) {
  _rankingProperties[key] = {std::move(lines), updateTime};
}

bool RankingProperty::IsUpdateMonthlyHighScore(const RankingRecordKey& key) const {
  return IsStale(_monthlyHighScoreRecords, key, HighScoreResetTime);
}

// An empty result means not cached, while a result whose `Record` is empty means cached, with no
// best that month.
std::optional<MonthlyHighScoreRecord> RankingProperty::GetMonthlyHighScore(const RankingRecordKey& key) const {
  return Lookup(_monthlyHighScoreRecords, key);
}

std::int64_t RankingProperty::GetMonthlyHighScoreUpdateTime(const RankingRecordKey& key) const {
  return UpdateTimeOf(_monthlyHighScoreRecords, key);
}

void RankingProperty::SetMonthlyHighScore(const RankingRecordKey& key, std::optional<GetHighScoreRecord> highScore,
                                          std::int64_t updateTime) {
  // A missing best is stored with its time like any other answer, which spares another fetch for a
  // day.
  _monthlyHighScoreRecords[key] = {std::move(highScore), updateTime};
}

void RankingProperty::RemoveMonthlyHighScore(const std::string& melodyId, MelodyDifficulty difficulty) {
  std::erase_if(_monthlyHighScoreRecords, [&](const auto& entry) {
    return entry.first.MelodyId == melodyId && entry.first.Difficulty == difficulty;
  });
}

}  // namespace KELMO_APP::Contents::User
