/*
 * Keeps the list of events, clears away saved data of events no longer in it, and takes the player
 * from a banner into an event. CheckEvent refreshes the cached list if it is due, copies it to
 * _events, and then cleans up, fetches pictures and shows the banners. _banners runs parallel to
 * _events, so the two must keep the same order and length. A tap leaves its id in _selectEvent,
 * which NextSceneMove reads, either at once or after the chooser has reported a difficulty.
 */
#include "select/scene/event_checker.h"

#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"
#include "data/event/event_texture_cache.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/save/side_files.h"
#include "framework/scene/root_manager.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"
#include "network/connection/web_request_texture.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

/// Null without an address, and after a failure.
Task<std::shared_ptr<Texture>> FetchPicture(std::string url) {
  if (url.empty()) co_return nullptr;
  co_return (co_await WebRequestTexture::DownloadTextureAsObservable(std::move(url))).result;
}

void DeleteCPK(const std::string& eventId) { DeleteFile(DownloadContentConstant::GetDownloadEventPath(eventId)); }

}  // namespace

Task<> EventChecker::CheckEvent() {
  // Cleared before the early exits, so a check that fetches nothing never looks like a fresh one.
  _isLatest = false;
  if (!NetworkConnecter::CanNetworkConnect()) co_return;
  if (EventListCacheData::Instance().IsUpdate()) {
    const auto answer = co_await NetworkConnecter::Instance().Send(GetEventListRequest());
    // A failed request must end the check here. Going on with an empty list would make every event
    // with a player status look ended, and its data would be deleted.
    if (!answer || !answer->IsRequestSuccess()) co_return;
    EventListCacheData::Instance().Create(answer->Entry().event_list);
    _isLatest = true;
  }
  _events = EventListCacheData::Instance().Events();
  ForgetEndedEvents();
  co_await SetTitleTexture();
  co_await SetBackgroundTexture();
  ShowBanners();
}

void EventChecker::MoveEventScene(const std::string& eventId) {
  const EventListCacheAttribute* event = FindEvent(eventId);
  if (!event) return;
  // Stored before either path is taken, because the chooser later reports a difficulty and no id.
  _selectEvent = eventId;
  // The chooser is skipped for an event that cannot be played, where no difficulty is used, and
  // for a player who already has a status in it; the latter passes on -1.
  if (!event->CanPlayable() || UserEventInformation::Property().HasPlayerStatus(eventId))
    return NextSceneMove(NoDifficulty);
  _eventDifficultySelect->SetEventId(eventId);
  _eventDifficultySelect->OpenDifficultySelectPanel();
}

void EventChecker::OnCreate() {
  _eventDifficultySelect->SelectDifficultyObservable().Subscribe(*this,
                                                                 [this](int difficulty) { NextSceneMove(difficulty); });
}

// The pointer leads into _events, so it must not be kept past the next CheckEvent, which replaces
// the list.
const EventListCacheAttribute* EventChecker::FindEvent(const std::string& eventId) const {
  const auto event = std::ranges::find(_events, eventId, &EventListCacheAttribute::Id);
  return event == _events.end() ? nullptr : &*event;
}

void EventChecker::ForgetEndedEvents() const {
  std::vector<std::string> ended = UserEventInformation::Property().GetHasPlayerStatusList();
  // What remains is the ids with a player status that the list lacks: with statuses for A and B
  // and a list of B and C, just A is cleared away.
  std::erase_if(ended, [this](const std::string& id) { return FindEvent(id) != nullptr; });
  for (const std::string& id : ended) {
    UserEventInformation::Instance().RemoveCollaboEventPlayerStatus(id);
    SaveCacheData::SaveEvent().Delete(id);
    DeleteCPK(id);
  }
  if (!ended.empty()) SaveEventData::Instance().Save();
  if (SaveCacheData::SaveEvent().IsUpdate()) SaveCacheData::Instance().Save();
}

Task<> EventChecker::SetTitleTexture() {
  // Emptied first, so a second check does not append to the old pictures. A failed download still
  // adds its null, which keeps the indexes in step with _events.
  _banners.clear();
  for (const EventListCacheAttribute& event : _events) _banners.push_back(co_await FetchPicture(event.BannerUrl));
}

Task<> EventChecker::SetBackgroundTexture() {
  constexpr auto Chooser = EventTextureCache::TextureType::Difficulty;
  for (const EventListCacheAttribute& event : _events) {
    if (EventTextureCache::Instance().HasTextures(event.Id, Chooser)) continue;
    const auto picture = co_await FetchPicture(event.BackgroundUrl);
    // A failed picture is not stored, so the next check tries it again.
    if (picture) EventTextureCache::Instance().SetTexture(event.Id, Chooser, {{0, picture}});
  }
}

void EventChecker::NextSceneMove(int difficulty) const {
  // Looked up afresh, since the list may have changed while the chooser was open.
  const EventListCacheAttribute* event = FindEvent(_selectEvent);
  if (!event) return;
  auto& root = RootManager::Instance();
  // This exit comes before the analytics call, so a visit to the prize exchange is not counted as
  // a play.
  if (!event->CanPlayable()) return root.SceneTransitionForDefaultTime(SceneCategory::PointPrizeExchange, {event->Id});
  FirebaseAnalyticsHandler::PlayCollaboEvent();
  root.SceneTransitionForDefaultTime(SceneCategory::BinaryTreeMelodySelect, {event->Id, difficulty});
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
