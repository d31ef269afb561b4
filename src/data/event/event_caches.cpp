/*
 * Gives each cached answer an expiry an hour ahead and calls it stale once that time, or the end
 * of an event it describes, has passed. Filling a cache or adding to it renews the expiry.
 * Removing an item resets the expiry to a default time that counts as passed, so the next check
 * asks the server again.
 */
#include "data/event/event_caches.h"

#include <algorithm>

#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Environment::Cache {
namespace {

DateTime NextUpdateTime() { return AbsoluteTimer::GetCurrentTime() + std::chrono::hours(1); }

bool HasPassed(DateTime time) { return time < AbsoluteTimer::GetCurrentTime(); }
bool HasPassed(const std::string& date) { return HasPassed(StringAndDateConverter::Convert(date)); }

}  // namespace

bool EventCacheData::IsUpdate(const std::string& eventId) const {
  // The null test has to come first, because the later ones read through the pointer. It also
  // makes a cache emptied by Delete stale, although the expiry is untouched.
  return !_eventData || _eventData->Id != eventId || HasPassed(_updateTime) || HasPassed(_eventData->DateTime);
}

void EventCacheData::Add(std::shared_ptr<CollaboEventData> definition) {
  _eventData = std::move(definition);
  _updateTime = NextUpdateTime();
}

bool EventListCacheData::IsUpdate() const {
  // A single ended event makes the whole list stale, even within the hour.
  return HasPassed(_updateTime) ||
         std::ranges::any_of(_events, [](const auto& event) { return HasPassed(event.DateTime); });
}

void EventListCacheData::Create(const std::vector<Network::API::Event::Event>& events) {
  _events.clear();
  for (const auto& event : events)
    _events.push_back({event.eid, event.datetime, event.status, event.banner_url, event.bg_url});
  _updateTime = NextUpdateTime();
}

void EventListCacheData::Add(EventListCacheAttribute event) {
  // Replaces an entry with the same id. Delete clears the expiry when it finds one, so the new
  // expiry must be set after it.
  Delete(event.Id);
  _events.push_back(std::move(event));
  _updateTime = NextUpdateTime();
}

void EventListCacheData::Delete(const std::string& eventId) {
  // An unknown id removes nothing and leaves the expiry as it was.
  if (std::erase_if(_events, [&](const auto& event) { return event.Id == eventId; }) > 0) _updateTime = {};
}

void EventListCacheData::AllDelete() {
  _events.clear();
  _updateTime = {};
}

bool EventPrizeCacheData::IsUpdate(const std::string& eventId) const {
  return eventId != _eventId || HasPassed(_updateTime) || HasPassed(_dateTime);
}

void EventPrizeCacheData::Create(std::string eventId, const GetEventPrizeListEntry& entry) {
  _eventId = std::move(eventId);
  _dateTime = StringAndDateConverter::Convert(entry.datetime);
  _updateTime = NextUpdateTime();
  _prizes.clear();
  for (const auto& prize : entry.prize) {
    // Only an exchanged value of 1 marks the prize as exchanged. Prizes hands out these same
    // pointers, so a change made through one shows in the cache.
    _prizes.push_back(
        std::make_shared<EventPrizeData>(EventPrizeData{prize.pid, prize.ptype, prize.name, prize.title_img,
                                                        prize.point, prize.exchanged == 1, prize.exchanged_limit}));
  }
}

void EventPrizeCacheData::Add(EventPrizeData prize) {
  Delete(prize.Id);
  _prizes.push_back(std::make_shared<EventPrizeData>(std::move(prize)));
  _updateTime = NextUpdateTime();
}

void EventPrizeCacheData::Delete(int prizeId) {
  if (std::erase_if(_prizes, [&](const Entry& prize) { return prize->Id == prizeId; }) > 0) _updateTime = {};
}

void EventPrizeCacheData::AllDelete() {
  _prizes.clear();
  // The event id and end date stay behind; the cleared expiry alone makes IsUpdate ask again.
  _updateTime = {};
}

}  // namespace KELMO_APP::Environment::Cache
