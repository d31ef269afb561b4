/*
 * Keeps the score records in one vector, with a map from song id to the positions of that song's
 * records, so that lookups need not scan them all. Plays, imports and server records enter through
 * `Append`, which extends both together. Only the vector is stored, so the map is rebuilt after
 * reading and whenever records are erased, because every later position then shifts.
 */
#include "data/user/hi_score_property.h"

#include <algorithm>
#include <limits>

#include "data/legacy/legacy_import.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Contents::User {

KelmoMelodyPlayScored HiScoreProperty::GetHiScore(const std::string& id, MelodyDifficulty difficulty) const {
  const auto position = Find(id, difficulty);
  return position ? _hiScores[*position]._scored : KelmoMelodyPlayScored(difficulty);
}

bool HiScoreProperty::IsClear(const std::string& id, MelodyDifficulty difficulty) const {
  const auto position = Find(id, difficulty);
  return position && _hiScores[*position]._scored.IsClear();
}

bool HiScoreProperty::IsFullCombo(const std::string& id, MelodyDifficulty difficulty) const {
  const auto position = Find(id, difficulty);
  return position && _hiScores[*position]._scored.IsFullCombo();
}

int HiScoreProperty::GetTotalPlayCount(const std::string& id) const {
  // Summed in 64 bits and then clamped, as several large counts could overflow an `int`.
  std::int64_t total = 0;
  for (const std::size_t position : PositionsOf(id)) total += _hiScores[position]._scored.GetPlayCount();
  return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

DateTime HiScoreProperty::GetLastPlayDateTime(const std::string& id) const {
  DateTime last;
  for (const std::size_t position : PositionsOf(id)) {
    last = std::max(last, _hiScores[position]._scored.LatestPlayDateTime().value_or(DateTime()));
  }
  return last;
}

std::vector<std::pair<std::string, MelodyDifficulty>> HiScoreProperty::GetAllHasScoreMelodies() const {
  std::vector<std::pair<std::string, MelodyDifficulty>> courses;
  for (const auto& record : _hiScores) courses.emplace_back(record._melodyId, record._difficulty);
  return courses;
}

HiScoreProperty::PlayOutcome HiScoreProperty::SetHiScore(const Scene::MelodyPlayResult::ResultScoreParameter& result) {
  const KelmoMelodyPlayScored played(result);
  // A first play is stored whatever its score, but counts as a high score only above 0. Later
  // plays are compared with the stored score before the record is updated; an equal score goes to
  // `UpdateClear`.
  const auto position = Find(result.Name, played.Difficulty());
  if (!position) {
    Append(result.Name, played);
    return {result.Score > 0, played};
  }

  auto& best = _hiScores[*position]._scored;
  const bool isHiScore = result.Score > best[ScoreItem::Score];
  isHiScore ? best.UpdateScore(result) : best.UpdateClear(result);
  return {isHiScore, played};
}

void HiScoreProperty::SetScoreRecord(const NativeExisting::GameRecordScore& imported) {
  Append(imported.MelodyId, KelmoMelodyPlayScored(imported));
}

void HiScoreProperty::ScoreMerge() {
  for (auto& record : _hiScores) {
    if (!record._scored.IsCurrentAppScore()) continue;
    const int old = record._scored[ScoreItem::Option];
    // Rotates three bits and leaves the rest alone: 0x40 moves to 0x100, 0x80 to 0x40 and 0x100 to
    // 0x80. So 0x41 becomes 0x101. A second run would move them again, turning that into 0x81.
    record._scored.UpdateOption((old & ~0x1C0) | (old & 0x40) << 2 | (old & 0x180) >> 1);
  }
}

void HiScoreProperty::TakeOverScoreRestoration(const std::vector<GetHighScoreRecord>& records, bool isReset) {
  if (isReset) AllScoreReset();
  std::vector<std::size_t> replaced;
  for (const auto& record : records) {
    const KelmoMelodyPlayScored restored(record);
    if (!IsDefined(restored.Difficulty())) continue;
    if (const auto local = Find(record.music_id, restored.Difficulty())) {
      // An equal score lets the server's record win; a lower one leaves the local record in place.
      if (record.score < _hiScores[*local]._scored[ScoreItem::Score]) continue;
      // Taking the old position out of the index makes `Find` see the new record if the list names
      // the same course again. Otherwise the old position would be noted twice, and the second
      // erase would hit another record.
      std::erase(_positions[record.music_id], *local);
      replaced.push_back(*local);
    }
    Append(record.music_id, restored);
  }

  // Erased only now, and from the back, so that the positions held throughout.
  std::ranges::sort(replaced, std::greater());
  for (const std::size_t position : replaced)
    _hiScores.erase(_hiScores.begin() + static_cast<std::ptrdiff_t>(position));
  BuildIndex();

  UserInformation::RankingProperty().RegisterHighScoreCompleted();
  UserInformation::RankingProperty().UpdatedScore();
}

HiScoreProperty::Registration HiScoreProperty::GetRegisterHighScoreParameters() const {
  Registration registration;
  for (const auto& [id, difficulty] : GetAllHasScoreMelodies()) {
    const KelmoMelodyPlayScored scored = GetHiScore(id, difficulty);
    std::int64_t time = AbsoluteTimer::ConvertDateTime(scored.LatestPlayDateTime().value_or(DateTime()));
    // The song is listed once, even if several of its courses need the default time.
    if (time < 0) {
      time = GetDefaultPlayTime();
      if (std::ranges::count(registration.problemIds, id) == 0) registration.problemIds.push_back(id);
    }
    registration.parameters.emplace_back(id, difficulty, scored, time, scored.GetPlayCount());
  }
  return registration;
}

std::int64_t HiScoreProperty::GetDefaultPlayTime() {
  return AbsoluteTimer::ConvertDateTime(StringAndDateConverter::Convert(StringAndDateConverter::InitialDate));
}

void HiScoreProperty::OnRead() {
  // Must come before the index is built, since dropping a record moves those behind it.
  std::erase_if(_hiScores, [](const ScoreRecord& record) { return !IsDefined(record._difficulty); });
  BuildIndex();
}

// The span points into the index, so it must not be kept across an `Append` for the same song or a
// `BuildIndex`. An unknown song gives an empty span and adds no entry to the map.
std::span<const std::size_t> HiScoreProperty::PositionsOf(const std::string& id) const {
  const auto found = _positions.find(id);
  if (found == _positions.end()) return {};
  return found->second;
}

std::optional<std::size_t> HiScoreProperty::Find(const std::string& id, MelodyDifficulty difficulty) const {
  for (const std::size_t position : PositionsOf(id)) {
    if (_hiScores[position]._difficulty == difficulty) return position;
  }
  return std::nullopt;
}

void HiScoreProperty::Append(const std::string& id, const KelmoMelodyPlayScored& scored) {
  // The size before the push is the new record's position: with three records stored, the fourth
  // gets 3. Swapping these two lines would index it one too far.
  _positions[id].push_back(_hiScores.size());
  _hiScores.push_back({id, scored.Difficulty(), scored});
}

void HiScoreProperty::BuildIndex() {
  _positions.clear();
  for (std::size_t i = 0; i < _hiScores.size(); ++i) _positions[_hiScores[i]._melodyId].push_back(i);
}

}  // namespace KELMO_APP::Contents::User
