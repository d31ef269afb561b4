/*
 * Keeps the stored subscription catalogue in step with the server. `UpdateCache` merges a partial
 * answer into a copy through a row of steps, then puts the copy back, while `UpdateAllCache`
 * replaces the catalogue as a whole. Both hand withdrawn songs to `RemoveMelody` while the old
 * catalogue can still name them.
 */
#include "common/song_data/subscription_melodies_cached.h"

#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

std::set<std::string> Collect(const auto& entries, auto member) {
  std::set<std::string> values;
  for (const auto& entry : entries) values.insert(entry.*member);
  return values;
}

/// A song that the player holds in some other way stays on the device.
void RemoveMelody(const std::string& melodyId) {
  // The song leaves the cache only if neither property knows its id. If one does, the song stays,
  // and its event entry, where there is one, stops counting as a subscription.
  const auto& owned = UserInformation::PackMelodyProperty();
  if (!owned.IsMelodyId(melodyId) && !UserInformation::StampMelodyProperty().IsStampMelodyId(melodyId)) {
    MelodyAttributeCache::Instance().RemoveMelody(melodyId);
  } else if (const auto loan = owned.GetEventMelody(melodyId)) {
    loan->_isSubscription = false;
  }
}

// Each step of the merge tells whether it changed the stored catalogue.

bool UpdateMelodies(const MelodyListDownloadEntry& answer, MelodyListDownloadEntry& stored) {
  const auto renewed = Collect(answer.MusicPacks(), &SubscriptionMelodyMusicPack::product_id);
  auto& packs = stored.music_pack.value();
  // Old versions go before the new ones are appended, so no renewed product is listed twice.
  // Stored A and B with an answer of B and C end as A, new B, C.
  std::erase_if(packs, [&](const auto& pack) { return renewed.contains(pack.product_id); });
  packs.insert(packs.end(), answer.MusicPacks().begin(), answer.MusicPacks().end());
  return !renewed.empty();
}

bool DeleteMelodies(const MelodyListDownloadEntry& answer, MelodyListDownloadEntry& stored) {
  const auto withdrawn = Collect(answer.disabled_product_ids, &DisabledProductId::product_id);
  auto& packs = stored.music_pack.value();
  for (const std::string& productId : withdrawn) {
    // The answer gives only product ids, and the song id is in the stored pack. So songs are
    // removed before their packs are erased, and a product that is not stored is passed over.
    const auto pack = std::ranges::find(packs, productId, &SubscriptionMelodyMusicPack::product_id);
    if (pack != packs.end()) RemoveMelody(pack->id);
  }
  return std::erase_if(packs, [&](const auto& pack) { return withdrawn.contains(pack.product_id); }) > 0;
}

bool UpdateDisableIds(const MelodyListDownloadEntry& answer, MelodyListDownloadEntry& stored) {
  // Order does not matter: 1, 2 against 2, 1 counts as the same and causes no save.
  const bool isSame = std::ranges::is_permutation(answer.disabled_product_ids, stored.disabled_product_ids, {},
                                                  &DisabledProductId::product_id, &DisabledProductId::product_id);
  if (!isSame) stored.disabled_product_ids = answer.disabled_product_ids;
  return !isSame;
}

}  // namespace

void SubscriptionMelodiesCached::UpdateCache(const MelodyListDownloadEntry& answer) {
  auto& cache = SaveCacheData::Instance();
  // Without a stored catalogue there is nothing to merge into, so the answer is saved as it is.
  if (!SaveCacheData::IsSaveFileExist() || !cache.HasSubscriptionMelodiesCached()) return cache.Save(answer);

  MelodyListDownloadEntry stored = cache.SubscriptionMelodies();
  bool hasChanged = false;
  // Deletion follows the update, so a pack that is both sent and disabled in one answer ends up
  // removed. `|=` does not short-circuit, so each step runs even after an earlier one reported a
  // change.
  for (const auto step : {UpdateMelodies, DeleteMelodies, UpdateDisableIds}) hasChanged |= step(answer, stored);
  // The count and date go into the cache every time, but do not cause a save by themselves.
  stored.count = answer.count;
  stored.last_response_date = answer.last_response_date;
  cache.SetSubscriptionMelodies(std::move(stored));
  if (hasChanged) cache.Save();
}

void SubscriptionMelodiesCached::UpdateAllCache(const MelodyListDownloadEntry& answer) {
  auto& cache = SaveCacheData::Instance();
  const auto listed = Collect(answer.MusicPacks(), &SubscriptionMelodyMusicPack::id);
  for (const auto& pack : cache.SubscriptionMelodies().MusicPacks()) {
    if (!listed.contains(pack.id)) RemoveMelody(pack.id);
  }
  cache.Save(answer);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
