#pragma once

#include "data/event/collabo_event_data.h"
#include "framework/time/string_and_date_converter.h"
#include "framework/utility/singleton.h"

// The server's answers about events, kept in memory for an hour or until what they describe has ended. Each cache's
// `IsUpdate` says whether to ask again.
namespace KELMO_APP::Environment::Cache {

/// The definition of the event that was opened last.
class EventCacheData : public SingletonObject<EventCacheData> {
 public:
  bool IsUpdate(const std::string& eventId) const;
  /// Null when there is none.
  const std::shared_ptr<CollaboEventData>& EventData() const { return _eventData; }
  void Add(std::shared_ptr<CollaboEventData> definition);
  void Delete() { _eventData.reset(); }

 private:
  DateTime _updateTime;
  std::shared_ptr<CollaboEventData> _eventData;
};

struct EventListCacheAttribute {
  bool CanPlayable() const { return Status == 1; }

  std::string Id;
  std::string DateTime;  ///< When the event ends.
  int Status = 0;
  std::string BannerUrl;
  std::string BackgroundUrl;
};

/// The events that are on.
class EventListCacheData : public SingletonObject<EventListCacheData> {
 public:
  bool IsUpdate() const;
  std::vector<EventListCacheAttribute> Events() const { return _events; }
  void Create(const std::vector<Network::API::Event::Event>& events);
  void Add(EventListCacheAttribute event);
  /// Removing an event makes the list stale.
  void Delete(const std::string& eventId);
  void AllDelete();

 private:
  DateTime _updateTime;
  std::vector<EventListCacheAttribute> _events;
};

struct EventPrizeData {
  void UpdateExchanged(bool isExchanged, std::string date) {
    IsExchanged = isExchanged;
    ExchangedDate = std::move(date);
  }

  int Id = 0;
  int Type = 0;  ///< A `PrizeType`.
  std::string Name;
  std::string TitleImage;
  int Point = 0;
  bool IsExchanged = false;
  std::string ExchangedDate;
};

/// The prizes of the exchange that was opened last.
class EventPrizeCacheData : public SingletonObject<EventPrizeCacheData> {
 public:
  using Entry = std::shared_ptr<EventPrizeData>;

  bool IsUpdate(const std::string& eventId) const;
  std::vector<Entry> Prizes() const { return _prizes; }
  /// Takes the prizes and the exchange's end from the answer.
  void Create(std::string eventId, const GetEventPrizeListEntry& entry);
  void Add(EventPrizeData prize);
  /// Removing a prize makes the list stale.
  void Delete(int prizeId);
  void AllDelete();

 private:
  std::string _eventId;
  DateTime _updateTime;
  DateTime _dateTime;
  std::vector<Entry> _prizes;
};

}  // namespace KELMO_APP::Environment::Cache
