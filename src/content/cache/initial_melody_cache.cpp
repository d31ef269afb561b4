/*
 * Applies the server's list of initial songs to the cached one and works out which owned songs a
 * withdrawal must spare. `DownloadInitialMelody` passes the answer to `UpdateCache`, which stores
 * the packs, withdraws the disabled songs and then notes the date. Storing packs may first put
 * owned songs on the ignore list, and `Withdraw` reads that list before it removes a song.
 */
#include "content/cache/initial_melody_cache.h"

#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "network/api/melody/melody_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/storage.h"

namespace KELMO_APP::Environment::Cache {
namespace {

constexpr std::array<std::string_view, 15> OldInitialMelodyIds{"angel3", "anp",    "clsblr1p", "clsca", "clsmas",
                                                               "clsnut", "kumatm", "mdeth",    "moji",  "zarvot",
                                                               "natsu",  "rot",    "tozest",   "nbox",  "godsng"};

bool Contains(const auto& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

bool ErasePack(std::vector<InitialMelodyPack>& packs, const std::string& id) {
  return std::erase_if(packs, [&](const InitialMelodyPack& pack) { return pack.id == id; }) > 0;
}

}  // namespace

std::vector<std::string> InitialMelodyCache::InitialMelodyIds() const {
  if (!HasCache()) return {OldInitialMelodyIds.begin(), OldInitialMelodyIds.end()};
  std::vector<std::string> ids;
  for (const InitialMelodyPack& pack : _initialMelodyPacks) ids.push_back(pack.id);
  return ids;
}

const InitialMelodyPack* InitialMelodyCache::GetInitialMelodyAttribute(const std::string& melodyId) const {
  const auto pack = std::ranges::find(_initialMelodyPacks, melodyId, &InitialMelodyPack::id);
  return pack == _initialMelodyPacks.end() ? nullptr : &*pack;
}

Task<> InitialMelodyCache::DownloadInitialMelody(OfflineStatus offlineStatus) {
  // Applied as it arrives, since requests queued behind this one may already rely on it.
  const auto apply = [](const InitialMelodyListResponse* answer) {
    // A null answer leaves the cache as it was.
    if (answer) SaveCacheData::InitialMelodyCache().UpdateCache(answer->Entry());
  };
  co_await NetworkConnecter::Instance().RequestOrder(InitialMelodyListRequest(offlineStatus), apply).Connecting();
}

// The order matters. Owned songs must be on the ignore list before `Withdraw` looks there, and the
// date comes last because `ProtectOwnedSongs` takes a missing date to mean that no earlier answer
// was applied.
void InitialMelodyCache::UpdateCache(const InitialMelodyListEntry& entry) {
  // An empty list keeps the packs already stored.
  if (!entry.music_pack.empty()) StorePacks(entry.music_pack);
  Withdraw(entry.disabled_product_ids);
  _lastResponseDate = entry.last_response_date;
}

// Merges rather than replaces: stored packs that the answer does not name stay.
void InitialMelodyCache::StorePacks(const std::vector<InitialMelodyPack>& packs) {
  std::set<std::string> newIds;
  for (const InitialMelodyPack& pack : packs) {
    // A pack that was already stored is replaced and moves to the end, but does not count as new.
    if (!ErasePack(_initialMelodyPacks, pack.id)) newIds.insert(pack.id);
    _initialMelodyPacks.push_back(pack);
  }
  if (!newIds.empty()) ProtectOwnedSongs(newIds);
  MarkChanged();
}

void InitialMelodyCache::ProtectOwnedSongs(const std::set<std::string>& newInitialIds) {
  for (const std::string& id : KelmoPossessionsCPKLoader::GetAllPossessionMelodyIds(false)) {
    // The new packs are already stored here, so the second test is needed. A song owned before it
    // joined the list would otherwise seem to have come from it, and would go unprotected.
    const bool cameAsInitialSong = IsInitialMelodyId(id) && !newInitialIds.contains(id);
    // Before the first dated answer, an owned song with an old id counts as one that came with the
    // app, unless it is a pack song.
    const bool cameWithOlderApp = !HasLastResponseDate() && Contains(OldInitialMelodyIds, id) &&
                                  !UserInformation::PackMelodyProperty().IsPackMelodyId(id);
    if (!cameAsInitialSong && !cameWithOlderApp) RecordIgnoreMelodyId(id);
  }
}

void InitialMelodyCache::Withdraw(const std::vector<std::string>& melodyIds) {
  // With an empty list the loop below does not run, so clearing the old list has to be marked
  // here.
  if (melodyIds.empty() && !_disableProductIds.empty()) MarkChanged();
  for (const std::string& id : melodyIds) {
    if (!Contains(_disableProductIds, id)) MarkChanged();
    ErasePack(_initialMelodyPacks, id);
    // An ignored song loses its pack but stays on the device.
    if (!IsIgnoreMelodyId(id)) MelodyAttributeCache::Instance().RemoveMelody(id);
  }
  _disableProductIds = melodyIds;
}

bool InitialMelodyCache::IsIgnoreMelodyId(const std::string& melodyId) const {
  return Contains(_deletedIgnoreMelodyIds, melodyId);
}

void InitialMelodyCache::RecordIgnoreMelodyId(const std::string& melodyId) {
  if (IsIgnoreMelodyId(melodyId)) return;
  _deletedIgnoreMelodyIds.push_back(melodyId);
  MarkChanged();
}

// From then on, a withdrawal that names the song removes it again.
void InitialMelodyCache::DiscardIgnoreMelodyId(const std::string& melodyId) {
  if (std::erase(_deletedIgnoreMelodyIds, melodyId) > 0) MarkChanged();
}

void InitialMelodyCache::DeleteTextures() {
  const platform::Storage& storage = platform::Storage::Current();
  storage.Remove(storage.FilesDirectory() / "imc");
}

}  // namespace KELMO_APP::Environment::Cache
