/*
 * Keeps the remembered song, the song filter and the prize list of the account record, and mends
 * its enums after a load. Song and tab are written together, so that song selection can find the
 * entry again. The filter moves between the one in force, which lasts for this run, and the saved
 * one, as `_isSaveFilter` directs. Prizes are held as packed numbers and unpacked on request.
 */
#include "data/user/user_property.h"

#include <algorithm>

#include "network/messaging/firebase_messaging_handler.h"

namespace KELMO_APP::Contents::User {
namespace {

constexpr int PrizeItemNumberShift = 16;
constexpr int PrizeItemValueFilter = 0xFFFF;

// Prize 3 with sort number 5 becomes 3 * 65536 + 5 = 196613. A `pid` above 32767 or a `sort_no`
// outside 0 to 65535 would not come back unchanged.
std::vector<int> PackPrizes(const std::vector<PrizeList>& prizes) {
  std::vector<int> bundles;
  for (const auto& prize : prizes)
    bundles.push_back(prize.pid << PrizeItemNumberShift | (prize.sort_no & PrizeItemValueFilter));
  return bundles;
}

}  // namespace

void UserProperty::TakeOver(std::string userKey) {
  _userKey = std::move(userKey);
  _haveFinishedTutorial = true;
  _isScoreMergerd = true;  // The scores will come from the server, already in today's form.
}

// The result is never `Event`; `EventTabForcedSelection` sets that tab itself.
TabState UserProperty::GetTabState(GenreCategory genre) {
  if (genre == GenreCategory::Download) return TabState::Recommend;
  return genre == GenreCategory::Stamp ? TabState::Stamp : TabState::Normal;
}

void UserProperty::RecordPlayMelody(std::string melodyId, GenreCategory genre) {
  _melodyId = std::move(melodyId);
  _tabState = GetTabState(genre);
  _isRecordMelody = true;
}

void UserProperty::RecordPlayMelody(std::string melodyId, GenreCategory genre, MelodyDifficulty difficulty) {
  RecordPlayMelody(std::move(melodyId), genre);
  _difficulty = difficulty;
}

bool UserProperty::RecordPlayMelodyIfNeeded(std::string melodyId, GenreCategory genre) {
  // Compared first, because recording overwrites both values. The song is recorded even when
  // nothing changed, which still sets `_isRecordMelody`.
  const bool changed = melodyId != _melodyId || GetTabState(genre) != _tabState;
  RecordPlayMelody(std::move(melodyId), genre);
  return changed;
}

void UserProperty::SetInitialTargetMelodyId(std::string melodyId) {
  if (_melodyId.empty()) _melodyId = std::move(melodyId);
}

void UserProperty::EventTabForcedSelection(std::string eventId) {
  _melodyId = std::move(eventId);
  _tabState = TabState::Event;
}

void UserProperty::SetFilterAttribute() {
  if (_isSaveFilter) _filterAttribute = _saveFilterAttribute;
}

bool UserProperty::SetSaveFilter(const FilterAttribute& filter) {
  if (_isSaveFilter) _saveFilterAttribute = filter;
  return _isSaveFilter;
}

void UserProperty::ResetSaveFilter() { _saveFilterAttribute = _isSaveFilter ? _filterAttribute : FilterAttribute(); }

bool UserProperty::SetPrizeItemBundles(const std::optional<std::vector<PrizeList>>& prizes) {
  // The comparison is between packed values, so a change in any other field of a prize goes
  // unnoticed. An empty list is not a missing one: it replaces a list that holds prizes.
  if (!prizes || std::ranges::is_permutation(PackPrizes(*prizes), _prizeItemBundles)) return false;
  UpdatePrizeItemBundles(*prizes);
  return true;
}

void UserProperty::UpdatePrizeItemBundles(const std::vector<PrizeList>& prizes) {
  _prizeItemBundles = PackPrizes(prizes);
}

std::vector<PrizeList> UserProperty::GetPrizeItems() const {
  std::vector<PrizeList> prizes;
  for (const int bundle : _prizeItemBundles) {
    prizes.push_back({.pid = bundle >> PrizeItemNumberShift, .sort_no = bundle & PrizeItemValueFilter});
  }
  return prizes;
}

void UserProperty::FirebaseMessagingTopicSubscribe() const { FirebaseMessagingHandler::Subscribe(_isNotification); }

void UserProperty::OnRead() {
  // A stored number outside the enum moves to its nearer end, so a tab of 9 becomes `Event`.
  _tabState = std::clamp(_tabState, TabState::Normal, TabState::Event);
  _difficulty = std::clamp(_difficulty, MelodyDifficulty::Easy, MelodyDifficulty::Max);
}

}  // namespace KELMO_APP::Contents::User
