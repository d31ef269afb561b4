/*
 * Keeps the table of known songs in step with the archives on the device and the saved summaries.
 * Loading reads the archives that have no summary, stores what it finds in the save data, and then
 * fills the table from the summaries and the initial packs. The list and the map point to the same
 * records, so they have to be changed together. An archive that cannot be read is deleted with the
 * player's entries for it, so reading a song here can also remove it.
 */
#include "content/song/melody_attribute_cache.h"

#include "content/archive/scan_progress.h"
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/kelmo_cpk_loader.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Environment {
namespace {

using OwnedEntries = std::vector<std::shared_ptr<SaveMelodyAttributeBase>>;

/// The player's entries that still wait for their song's title.
OwnedEntries UntitledEntries() {
  OwnedEntries entries;
  for (const auto& entry : UserInformation::StampMelodyProperty().StampMelodyAttributes()) {
    if (!entry->HasTitle()) entries.push_back(entry);
  }
  for (const auto& entry : UserInformation::PackMelodyProperty().PackMelodyAttributes()) {
    if (entry->IsExpirationDate() && !entry->HasTitle()) entries.push_back(entry);
  }
  return entries;
}

// An untitled entry's song is read even when its summary is cached, because the title has to come
// from the archive. The count check keeps a song from being read twice.
std::vector<std::string> UnreadIds() {
  std::vector<std::string> ids = KelmoPossessionsCPKLoader::GetAllPossessionMelodyIds(false);
  std::erase_if(ids, [](const std::string& id) { return SaveCacheData::SaveCPK().IsCached(id); });
  for (const auto& entry : UntitledEntries()) {
    if (std::ranges::count(ids, entry->_melodyId) == 0) ids.push_back(entry->_melodyId);
  }
  return ids;
}

void Remember(const KelmoMelodyAttribute& melody, const OwnedEntries& untitled) {
  SaveCacheData::SaveCPK().Attach(melody);
  // Only the first matching entry gets the title. The list holds shared pointers, so this changes
  // the player's own data, which SaveRemembered then writes.
  const auto entry = std::ranges::find(untitled, melody.MelodyId, &SaveMelodyAttributeBase::_melodyId);
  if (entry != untitled.end()) (*entry)->AttachTitle(melody.Title);
}

void SaveRemembered(const OwnedEntries& untitled) {
  SaveCacheData::Instance().Save();
  if (!untitled.empty()) SaveData::Instance().Save(false);
}

}  // namespace

void MelodyAttributeCache::Initialize() {
  _melodies.clear();
  _melodyById.clear();
}

std::shared_ptr<KelmoMelodyAttribute> MelodyAttributeCache::GetMelodyAttribute(const std::string& melodyId) const {
  if (!HasMelody(melodyId)) throw std::out_of_range(fmt::format("the song [{}] is not in the table", melodyId));
  return _melodyById.at(melodyId);
}

bool MelodyAttributeCache::IsCached(const std::string& melodyId) const {
  return HasMelody(melodyId) && GetMelodyAttribute(melodyId)->IsCached();
}

bool MelodyAttributeCache::IsNotDownloadInitialMelodyId(const std::string& melodyId) const {
  return SaveCacheData::InitialMelodyCache().IsInitialMelodyId(melodyId) && !MelodyCPKChecker::IsExistCPK(melodyId);
}

// Only a song whose event entry is not a subscription can be refused, and only outside an event.
// It then has to be owned in another way: as a pack song, a stamp reward or an initial song.
bool MelodyAttributeCache::CanPlay(const std::string& melodyId, bool isEvent) const {
  const auto& owned = UserInformation::PackMelodyProperty();
  const auto loan = owned.GetEventMelody(melodyId);
  if (isEvent || !loan || loan->_isSubscription) return true;
  return owned.IsPackMelodyId(melodyId) || UserInformation::StampMelodyProperty().IsStampMelodyId(melodyId) ||
         SaveCacheData::InitialMelodyCache().IsInitialMelodyId(melodyId);
}

Task<> MelodyAttributeCache::LoadUncachedAsync() {
  SaveCacheData::SaveCPK().OrganizeCache();
  if (std::vector<std::string> ids = UnreadIds(); !ids.empty()) co_await ReadAll(std::move(ids));
  // This must follow the reading, since Remember adds the summaries that are used here. It runs
  // even when there was nothing to read.
  AddSummaries();
}

Task<bool> MelodyAttributeCache::LoadUncachedAsync(std::string melodyId) {
  const OwnedEntries untitled = UntitledEntries();
  const auto melody = co_await ReadOrDelete(melodyId);
  if (melody) {
    Remember(*melody, untitled);
    // A song already in the table keeps its record, which is updated in place below so that
    // holders of the pointer see the new data.
    AddIfAbsent(melody->DisplayCopy());
    KelmoMelodyAttribute& listed = *GetMelodyAttribute(melodyId);
    listed.CopyDisplayData(*melody);
    // CopyDisplayData leaves this flag alone, so an entry made from an initial pack would
    // otherwise go on playing the menu music.
    listed.CopyDefaultBGMSetting(*melody);
  }
  SaveRemembered(untitled);
  co_return melody.has_value();
}

Task<> MelodyAttributeCache::ToCacheMemoryAsync(std::string melodyId) {
  // An initial song that is not downloaded has no archive. Without this exit, ReadOrDelete would
  // fail on it and remove the song.
  if (IsNotDownloadInitialMelodyId(melodyId)) co_return;
  const auto melody = co_await ReadOrDelete(melodyId);
  // The table is checked after the wait, because the song may have been removed meanwhile, not
  // least by a failed read. A song that is not listed is not added.
  if (melody && HasMelody(melodyId)) GetMelodyAttribute(melodyId)->CopyDisplayData(*melody);
}

// The id is taken by value because a caller may pass the MelodyId of the very record that the
// first step releases.
void MelodyAttributeCache::RemoveMelody(std::string melodyId) {
  if (const auto removed = _melodyById.extract(melodyId)) std::erase(_melodies, removed.mapped());
  SaveCacheData::InitialMelodyCache().DiscardIgnoreMelodyId(melodyId);
  MelodyCPKChecker::DeleteMelody(melodyId);
  SaveCacheData::SaveCPK().Delete(melodyId);
  if (UserInformation::DownloadMelodyProperty().RemoveDownloadRecord(melodyId)) SaveData::Instance().Save(false);
}

Task<> MelodyAttributeCache::ReadAll(std::vector<std::string> melodyIds) {
  // The entries are collected once, before any title is attached, so the list still tells
  // SaveRemembered at the end whether the player's data needs saving.
  const OwnedEntries untitled = UntitledEntries();
  ScanProgress::Show(0, 1);
  for (std::size_t i = 0; i < melodyIds.size(); ++i) {
    if (const auto melody = co_await ReadOrDelete(melodyIds[i])) {
      Remember(*melody, untitled);
      // A failed song does not move the bar, but the next success catches up because i counts
      // both. The call after the loop fills the bar even if the last song failed.
      ScanProgress::Show(i + 1, melodyIds.size());
    }
  }
  ScanProgress::Show(1, 1);
  co_await WaitSeconds(0.1);
  ScanProgress::Close();
  SaveRemembered(untitled);
}

// The id is a copy, as a reference might not last until the coroutine resumes, and the handler
// still needs it after the loader has taken its own. Any failure but cancellation, a missing
// archive included, deletes the song.
Task<std::optional<KelmoMelodyAttribute>> MelodyAttributeCache::ReadOrDelete(std::string melodyId) {
  try {
    KelmoCPKLoader loader(melodyId);
    co_await loader.BindRequestAsync();
    co_return co_await loader.LoadMelodyAttributeAsync();
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception&) {
    ForceDeleteMelody(melodyId);
    co_return std::nullopt;
  }
}

void MelodyAttributeCache::AddSummaries() {
  for (const MelodyCPKCacheAttribute& summary : SaveCacheData::SaveCPK().MelodyCPKCacheAttributes()) {
    if (summary._melodyId != KelmoCoreCommonConstant::TimingAdjustmentMelodyId)
      AddIfAbsent(KelmoMelodyAttribute(summary));
  }
  // The packs come after the summaries because AddIfAbsent keeps the first record: a song with a
  // saved summary is not replaced by one set to the menu music.
  for (const InitialMelodyPack& pack : SaveCacheData::InitialMelodyCache().InitialMelodyPacks()) {
    AddIfAbsent(KelmoMelodyAttribute(pack));
  }
}

void MelodyAttributeCache::AddIfAbsent(KelmoMelodyAttribute melody) {
  if (HasMelody(melody.MelodyId)) return;
  const auto& added = _melodies.emplace_back(std::make_shared<KelmoMelodyAttribute>(std::move(melody)));
  _melodyById[added->MelodyId] = added;
}

void MelodyAttributeCache::ForceDeleteMelody(const std::string& melodyId) {
  auto& rewards = UserInformation::StampMelodyProperty();
  auto& owned = UserInformation::PackMelodyProperty();
  // This has to be asked before the entries are discarded, since it decides whether the player's
  // data is saved at the end.
  const bool hadEntry = rewards.IsStampMelodyId(melodyId) || owned.IsMelodyId(melodyId);
  rewards.DiscardIfNeeded(melodyId);
  owned.Discard(melodyId);
  RemoveMelody(melodyId);
  if (hadEntry) SaveData::Instance().Save(true);
}

}  // namespace KELMO_APP::Environment
