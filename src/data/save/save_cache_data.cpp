/*
 * Keeps the stored part of the download cache in step with "Cache.bin". Each save writes `_stored`
 * as one sealed record and then tells the four cache parts that it is done. A load fills the same
 * `_stored` and has the parts rebuild what they derive from it.
 */
#include "data/save/save_cache_data.h"

#include "content/cache/melody_expansion_data_cached.h"
#include "data/save/record_file.h"

namespace KELMO_APP::Environment::Cache {
namespace {

RecordFile CacheFile() { return RecordFile("Cache.bin"); }

template <class Entry>
const Entry& OrEmpty(const std::optional<Entry>& entry) {
  // Static, so that the returned reference stays valid after the call.
  static const Entry empty;
  return entry ? *entry : empty;
}

}  // namespace

const MelodyExpansionDataEntry& SaveCacheData::MelodyExpansionData() {
  return OrEmpty(Instance()._stored._melodyExpansionData);
}

const MelodyListDownloadEntry& SaveCacheData::SubscriptionMelodies() const {
  return OrEmpty(_stored._subscriptionMelodies);
}

void SaveCacheData::Save() {
  // A failed write throws here, so the parts are not told of a save that did not happen.
  CacheFile().Write(_stored);
  for (CacheBase* part : CacheInstances()) part->UpdateCompleted();
}

void SaveCacheData::Save(MelodyListDownloadEntry entry) {
  _stored._subscriptionMelodies = std::move(entry);
  Save();
}

void SaveCacheData::Save(GetPrizeListEntry entry) {
  _stored._getPrizeList = std::move(entry);
  Save();
}

void SaveCacheData::SaveIfNeeded(const MelodyExpansionDataEntry& entry) {
  auto& cached = _stored._melodyExpansionData;
  if (!cached) {
    cached = entry;
    return Save();
  }
  // Taken before the day is copied, so a new `update_day` alone stays in memory and causes no
  // write.
  const bool changed = MelodyExpansionDataCached(entry, *cached).HasCacheUpdated();
  if (!entry.update_day.empty()) cached->update_day = entry.update_day;
  if (changed) Save();
}

void SaveCacheData::Load() {
  const auto outcome = CacheFile().ReadInto(_stored);
  // Deleting also resets the cached lists, except the prize list.
  if (outcome == RecordFile::Outcome::Damaged) Delete();
  if (outcome != RecordFile::Outcome::Loaded) return;
  for (CacheBase* part : CacheInstances()) {
    part->BuildCache();
    part->UpdateCompleted();
  }
}

bool SaveCacheData::IsSaveFileExist() { return CacheFile().Exists(); }

void SaveCacheData::Delete() {
  if (CacheFile().Delete()) _stored = {._getPrizeList = _stored._getPrizeList};
}

void SaveCacheData::MelodyCacheClear() {
  _stored._subscriptionMelodies.reset();
  _stored._initialMelodyCache = {};
  // An emplaced entry counts as present, so the next `SaveIfNeeded` merges into it and does not
  // take the first-time branch.
  _stored._melodyExpansionData.emplace();
}

std::array<CacheBase*, 4> SaveCacheData::CacheInstances() {
  return {&_stored._saveCPKAttribute, &_stored._savePrizeAttribute, &_stored._saveEventAttribute,
          &_stored._initialMelodyCache};
}

}  // namespace KELMO_APP::Environment::Cache
