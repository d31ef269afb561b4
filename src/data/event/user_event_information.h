#pragma once

#include "data/event/event_caches.h"
#include "data/json/fields.h"

namespace KELMO_APP::Contents::User {

/// What the device remembers of each event that the player has entered. The setters do nothing for any other.
class EventProperty {
 public:
  struct PlayerStatus {
    std::string _eventId;
    int _targetId = 0;    ///< The stage selected last.
    int _updateTime = 0;  ///< The version of the event's pictures seen last.
    int _difficulty = 0;  ///< The id of the event difficulty chosen.
    JSON_FIELDS(PlayerStatus, _eventId, _targetId, _updateTime, _difficulty)
  };

  bool HasPlayerStatus(const std::string& eventId) const { return GetEventPlayerStatus(eventId).has_value(); }
  std::vector<std::string> GetHasPlayerStatusList() const;
  std::optional<PlayerStatus> GetEventPlayerStatus(const std::string& eventId) const;
  /// These give -1 for an event never entered.
  int GetEventSelectStage(const std::string& eventId) const { return Get(eventId, &PlayerStatus::_targetId); }
  int GetEventDifficulty(const std::string& eventId) const { return Get(eventId, &PlayerStatus::_difficulty); }

  void AddEventPlayerStatus(const std::string& eventId);
  void RemoveEventPlayerStatus(const std::string& eventId);
  void SetEventTargetId(const std::string& eventId, int stageId) { Set(eventId, &PlayerStatus::_targetId, stageId); }
  void SetEventDifficulty(const std::string& eventId, int id) { Set(eventId, &PlayerStatus::_difficulty, id); }
  void SetUpdateTime(const std::string& eventId, int time) { Set(eventId, &PlayerStatus::_updateTime, time); }

  JSON_FIELDS(EventProperty, _statuses)

 private:
  int Get(const std::string& eventId, int PlayerStatus::* member) const;
  void Set(const std::string& eventId, int PlayerStatus::* member, int value);

  std::vector<PlayerStatus> _statuses;
};

/// The player's progress in each event as the server last told it. Not stored.
class CollaboEventProperty {
 public:
  struct MusicStatus {
    int StageId = 0;
    int Open = 0;  ///< Not 0 when the stage can be played.
    bool IsClear = false;
  };

  struct DifficultyStatus {
    int DifficultyId = 0;
    std::vector<MusicStatus> Musics;
    bool IsClear = false;
  };

  struct PlayerStatus {
    void SetPlayerStatus(const GetEventPlayerStatusEntry& entry);

    std::string EventId;
    std::vector<DifficultyStatus> Difficulties;
    int Point = 0;
    bool IsSpecial = false;  ///< The stage map's next advert is a special one.
    int BonusCount = 0;      ///< Adverts watched towards the bonus.
  };

  std::vector<std::string> GetHasPlayerStatusList() const;
  /// Null when there is none. It is refreshed in place, so a screen may hold on to it.
  std::shared_ptr<PlayerStatus> GetEventPlayerStatus(const std::string& eventId) const;
  std::vector<int> GetDifficultyIds(const std::string& eventId) const;
  std::vector<MusicStatus> GetEventMusicStatusList(const std::string& eventId, int difficultyId) const;
  std::optional<MusicStatus> GetEventMusicStatus(const std::string& eventId, int difficultyId, int stageId) const;

  /// Adds the event's status, or refreshes it.
  void AddEventPlayerStatus(const std::string& eventId, const GetEventPlayerStatusEntry& entry);
  /// Only refreshes it.
  void UpdateEventPlayerStatus(const std::string& eventId, const GetEventPlayerStatusEntry& entry);
  void RemoveEventPlayerStatus(const std::string& eventId);

 private:
  std::vector<std::shared_ptr<PlayerStatus>> _statuses;
};

/// The player's progress in events. Whoever changes what is stored calls `SaveEventData::Save`.
class UserEventInformation : public SingletonObject<UserEventInformation> {
 public:
  static EventProperty& Property() { return Instance()._eventProperty; }
  static User::CollaboEventProperty& CollaboEventProperty() { return Instance()._collaboEventProperty; }
  /// The most recently visited event; its exchange counts as well as its map.
  static const std::string& LastPlayEventId() { return Instance()._lastPlayEventId; }

  void RecordPlayEvent(std::string eventId) { _lastPlayEventId = std::move(eventId); }
  void AddCollaboEventPlayerStatus(const std::string& eventId, const GetEventPlayerStatusEntry& entry);
  void RemoveCollaboEventPlayerStatus(std::string eventId);
  /// Notes which events are on, and saves if that changed. Song selection will open on the first new one.
  void OngoingEventSync(const std::vector<EventListCacheAttribute>& events);
  /// Forgets everything.
  void Initialize();

  JSON_FIELDS(UserEventInformation, _eventProperty, _eventListIds)

 private:
  EventProperty _eventProperty;
  std::vector<std::string> _eventListIds;

  std::string _lastPlayEventId;
  User::CollaboEventProperty _collaboEventProperty;
};

}  // namespace KELMO_APP::Contents::User
