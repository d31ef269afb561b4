/*
 * Keeps two lists of entered events: the choices stored on the device, and the progress last
 * received from the server. Adding or removing a collabo event goes to both lists, but only the
 * first is among the JSON fields, so after a load an event can have choices and no progress yet. A
 * separate list of ids remembers which events were on at the last sync, which is how a new one is
 * noticed.
 */
#include "data/event/user_event_information.h"

#include <algorithm>

#include "data/save/save_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Contents::User {

std::vector<std::string> EventProperty::GetHasPlayerStatusList() const {
  std::vector<std::string> ids;
  std::ranges::transform(_statuses, std::back_inserter(ids), &PlayerStatus::_eventId);
  return ids;
}

std::optional<EventProperty::PlayerStatus> EventProperty::GetEventPlayerStatus(const std::string& eventId) const {
  const auto status = std::ranges::find(_statuses, eventId, &PlayerStatus::_eventId);
  return status == _statuses.end() ? std::nullopt : std::optional(*status);
}

void EventProperty::AddEventPlayerStatus(const std::string& eventId) {
  // Keeps one record for each event, as lookups stop at the first match. An event entered again
  // keeps its earlier choices.
  if (!HasPlayerStatus(eventId)) _statuses.push_back({eventId});
}

void EventProperty::RemoveEventPlayerStatus(const std::string& eventId) {
  std::erase_if(_statuses, [&](const PlayerStatus& status) { return status._eventId == eventId; });
}

int EventProperty::Get(const std::string& eventId, int PlayerStatus::* member) const {
  const auto status = GetEventPlayerStatus(eventId);
  // A record just added gives 0 here, so -1 tells an event never entered from one where nothing
  // has been chosen.
  return status ? (*status).*member : -1;
}

void EventProperty::Set(const std::string& eventId, int PlayerStatus::* member, int value) {
  // Searches the list itself, because GetEventPlayerStatus returns a copy and a write to that
  // would be lost.
  const auto status = std::ranges::find(_statuses, eventId, &PlayerStatus::_eventId);
  if (status != _statuses.end()) (*status).*member = value;
}

void CollaboEventProperty::PlayerStatus::SetPlayerStatus(const GetEventPlayerStatusEntry& entry) {
  // The entry carries the whole state, so the old difficulties go first; otherwise each refresh
  // would append them again. References into this vector do not survive a refresh, even though the
  // status object does.
  Difficulties.clear();
  for (const auto& difficulty : entry.difficulty) {
    Difficulties.push_back({.DifficultyId = difficulty.difficulty_id, .IsClear = difficulty.stage_clear == 1});
    for (const auto& stage : difficulty.music_status) {
      // The stage goes to the difficulty pushed just above. Open keeps the server's number, while
      // the clear flag is true for exactly 1.
      Difficulties.back().Musics.push_back({stage.stage_id, stage.open, stage.clear == 1});
    }
  }
  Point = entry.point;
  IsSpecial = entry.sp_ad_flag == 1;
  BonusCount = entry.bonus_count;
}

std::vector<std::string> CollaboEventProperty::GetHasPlayerStatusList() const {
  std::vector<std::string> ids;
  std::ranges::transform(_statuses, std::back_inserter(ids), &PlayerStatus::EventId);
  return ids;
}

std::shared_ptr<CollaboEventProperty::PlayerStatus> CollaboEventProperty::GetEventPlayerStatus(
    const std::string& eventId) const {
  const auto status = std::ranges::find(_statuses, eventId, &PlayerStatus::EventId);
  return status == _statuses.end() ? nullptr : *status;
}

std::vector<int> CollaboEventProperty::GetDifficultyIds(const std::string& eventId) const {
  std::vector<int> ids;
  if (const auto status = GetEventPlayerStatus(eventId)) {
    std::ranges::transform(status->Difficulties, std::back_inserter(ids), &DifficultyStatus::DifficultyId);
  }
  return ids;
}

std::vector<CollaboEventProperty::MusicStatus> CollaboEventProperty::GetEventMusicStatusList(const std::string& eventId,
                                                                                             int difficultyId) const {
  const auto status = GetEventPlayerStatus(eventId);
  if (!status) return {};
  const auto difficulty = std::ranges::find(status->Difficulties, difficultyId, &DifficultyStatus::DifficultyId);
  // An unknown event and an unknown difficulty both end as an empty list, so callers cannot tell
  // the two apart.
  return difficulty == status->Difficulties.end() ? std::vector<MusicStatus>() : difficulty->Musics;
}

std::optional<CollaboEventProperty::MusicStatus> CollaboEventProperty::GetEventMusicStatus(const std::string& eventId,
                                                                                           int difficultyId,
                                                                                           int stageId) const {
  // The list is a copy and has to stay in a local while the iterator points into it.
  const auto stages = GetEventMusicStatusList(eventId, difficultyId);
  const auto stage = std::ranges::find(stages, stageId, &MusicStatus::StageId);
  return stage == stages.end() ? std::nullopt : std::optional(*stage);
}

void CollaboEventProperty::AddEventPlayerStatus(const std::string& eventId, const GetEventPlayerStatusEntry& entry) {
  // A new status starts with just its id. The update below then finds it and fills it in, the same
  // way as for an event already known.
  if (!GetEventPlayerStatus(eventId)) _statuses.push_back(std::make_shared<PlayerStatus>(PlayerStatus{eventId}));
  UpdateEventPlayerStatus(eventId, entry);
}

void CollaboEventProperty::UpdateEventPlayerStatus(const std::string& eventId, const GetEventPlayerStatusEntry& entry) {
  if (const auto status = GetEventPlayerStatus(eventId)) status->SetPlayerStatus(entry);
}

void CollaboEventProperty::RemoveEventPlayerStatus(const std::string& eventId) {
  // For an unknown event the lookup gives null, which equals no element, so nothing is erased. A
  // screen that still holds a removed status keeps the object alive, but later refreshes no longer
  // reach it.
  std::erase(_statuses, GetEventPlayerStatus(eventId));
}

void UserEventInformation::AddCollaboEventPlayerStatus(const std::string& eventId,
                                                       const GetEventPlayerStatusEntry& entry) {
  _eventProperty.AddEventPlayerStatus(eventId);
  _collaboEventProperty.AddEventPlayerStatus(eventId, entry);
}

// The id is taken by value, so it stays good even if the caller passed a reference into a record
// that is erased here.
void UserEventInformation::RemoveCollaboEventPlayerStatus(std::string eventId) {
  _eventProperty.RemoveEventPlayerStatus(eventId);
  _collaboEventProperty.RemoveEventPlayerStatus(eventId);
}

void UserEventInformation::Initialize() {
  _eventProperty = {};
  _eventListIds.clear();
  _lastPlayEventId.clear();
  _collaboEventProperty = {};
}

void UserEventInformation::OngoingEventSync(const std::vector<EventListCacheAttribute>& events) {
  // Offline the known ids stay as they are. An empty list would otherwise drop them all, and each
  // event would look new at the next sync.
  if (!NetworkConnecter::CanNetworkConnect()) return;

  const std::size_t ended = std::erase_if(_eventListIds, [&](const std::string& id) {
    return std::ranges::count(events, id, &EventListCacheAttribute::Id) == 0;
  });
  // Taken after the ended events are gone and before new ones are appended, so it is the index of
  // the first new id. With A and B known and B, C, D on, A is erased, known is 1, and index 1
  // becomes C.
  const std::size_t known = _eventListIds.size();
  for (const auto& event : events) {
    // The check sees ids appended by this same loop, so an event listed twice is added once.
    if (std::ranges::count(_eventListIds, event.Id) == 0) _eventListIds.push_back(event.Id);
  }

  const bool hasNew = _eventListIds.size() > known;
  if (hasNew) {
    UserInformation::Property().EventTabForcedSelection(_eventListIds[known]);
    SaveData::Instance().Save(false);
  }
  // An ended event alone also changes the stored ids, so it needs this save but not the one above.
  if (hasNew || ended > 0) SaveEventData::Instance().Save();
}

}  // namespace KELMO_APP::Contents::User
