/*
 * Prepares what an event needs: the song of a stage, and the pictures of its screens. Both paths
 * ask the server for an address, record the expected size in the cache file, transfer the archive
 * with an executor and load the result into a cache that other code reads. Failures are kept in
 * flags, which the caller checks once the task has ended.
 */
#include "content/event/event_downloaders.h"

#include "content/download/download_executor.h"
#include "content/event/kelmo_event_texture_loader.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "content/song/melody_cpk_checker.h"
#include "data/event/event_texture_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::KelmoEventCore {
namespace {

constexpr int EventIsOverCode = 300;

}  // namespace

void EventMelodyDownloader::Initialize(std::string eventId, std::string endDate) {
  _eventId = std::move(eventId);
  _endDate = std::move(endDate);
}

Task<> EventMelodyDownloader::DownloadTo(std::string melodyId, int fileSize) {
  _isError = _isPeriod = false;
  _overlay->Show();
  _isError = !co_await Prepare(std::move(melodyId), fileSize);
  _overlay->Hide();
}

Task<bool> EventMelodyDownloader::Prepare(std::string melodyId, int fileSize) {
  // Asked first: once the archive is there, it looks like any song from the catalogue.
  const bool isFromCatalogue =
      std::ranges::count(KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(), melodyId) > 0;
  const bool needsFetch = !MelodyCPKChecker::IsEnabledCPK(melodyId);
  // A failed fetch returns before the song is lent, so the player is not given a song that did not
  // arrive.
  if (needsFetch && !co_await Fetch(melodyId, fileSize)) co_return false;

  if (auto& owned = UserInformation::PackMelodyProperty(); !owned.IsEventMelodyId(melodyId)) {
    owned.AddPackMelody(MelodyCategory::Event, melodyId, _endDate, isFromCatalogue);
    SaveData::Instance().Save(true);
  }
  MelodyAttributeCache& table = MelodyAttributeCache::Instance();
  // The cached entry is trusted only when nothing was fetched, because a new archive may differ
  // from the one the entry was read from.
  if (!needsFetch && table.IsCached(melodyId)) co_return true;
  co_return co_await table.LoadUncachedAsync(melodyId);
}

Task<bool> EventMelodyDownloader::Fetch(std::string melodyId, int fileSize) {
  const auto answer = co_await NetworkConnecter::Instance().Send(EventMelodyDownloadRequest(_eventId, melodyId));
  // Set before the failure return, so that `IsPeriod` can explain the error. No answer at all
  // counts as an ordinary failure.
  _isPeriod = answer && answer->Code() == EventIsOverCode;
  if (!answer || !answer->IsRequestSuccess()) co_return false;

  SaveCacheData::SaveCPK().Add(melodyId, fileSize, true);
  SaveCacheData::Instance().Save();
  CPKDownloadExecutor executor;
  executor.RequestOrder(answer->Entry().url, melodyId, fileSize);
  co_return co_await executor.ExecuteAsync([this](float progress) { _overlay->SetProgress(progress); });
}

Task<> EventTextureDownloader::DownloadToAsync(std::string id, std::int64_t updateTime, std::int64_t lastUpdateTime) {
  _isError = false;
  // With -1 for "never seen", an update time of 0 or more counts as changed, and the archive is
  // fetched even if a copy is there.
  const bool isChanged = lastUpdateTime < updateTime;
  if (isChanged || !EventTextureCache::IsEnabledEventTexture(id)) _isError = !co_await DownloadTextureAsync(id);
  // Pictures already in memory are kept if the update time is unchanged, even when a missing
  // archive was just fetched again. After a change they are loaded anew.
  if (_isError || (!isChanged && EventTextureCache::Instance().HasCache(id))) co_return;
  co_await LoadTexturesAsync(id);
}

Task<bool> EventTextureDownloader::DownloadTextureAsync(std::string id) {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetEventTextureRequest(id, 0));
  if (!answer || !answer->IsRequestSuccess()) co_return false;

  SaveCacheData::SaveEvent().Add(id, answer->Entry().file_size);
  SaveCacheData::Instance().Save();
  EventDownloadExecutor executor;
  executor.RequestOrder(answer->Entry().url, id, answer->Entry().file_size);
  co_return co_await executor.ExecuteAsync();
}

Task<> EventTextureDownloader::LoadTexturesAsync(std::string id) {
  using enum EventTextureCache::TextureType;
  EventTextureCache& cache = EventTextureCache::Instance();
  // One loader, bound once, serves all four pictures and lives in this coroutine's frame until the
  // last is loaded.
  KelmoEventTextureLoader loader(id);
  co_await loader.BindRequestAsync();
  cache.SetTexture(id, Background, co_await loader.LoadSelectBackgroundAsync());
  cache.SetTexture(id, Front, co_await loader.LoadSelectFrontAsync());
  cache.SetTexture(id, PrizeBackground, co_await loader.LoadPrizeBackgroundAsync());
  cache.SetTexture(id, Prize, co_await loader.LoadPrizeFrontAsync());
}

}  // namespace KELMO_APP::Scene::KelmoEventCore
