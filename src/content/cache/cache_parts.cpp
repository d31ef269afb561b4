/*
 * Keeps the recorded archive sizes in step with what is added, deleted or gone from the device.
 * Song records lie in a vector in recorded order, with a map from id to position beside it, and
 * both must change together. The other archive kinds are searched one by one and need no index.
 * Edits mark the part as changed, and `OrganizeCache` is the one step here that also writes the
 * file.
 */
#include "content/cache/cache_parts.h"

#include "content/song/kelmo_melody_attribute.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "data/save/save_cache_data.h"

namespace KELMO_APP::Environment::Cache {

int SaveCPKAttribute::GetFileSize(const std::string& melodyId) const {
  const MelodyCPKCacheAttribute* record = Find(melodyId);
  return record ? record->_fileSize : 0;
}

bool SaveCPKAttribute::IsCached(const std::string& melodyId) const {
  const MelodyCPKCacheAttribute* record = Find(melodyId);
  return record && record->IsCached();
}

void SaveCPKAttribute::Add(std::string melodyId, int fileSize, bool isRecordIgnoreMelodyId) {
  Delete(melodyId);
  if (isRecordIgnoreMelodyId) SaveCacheData::InitialMelodyCache().RecordIgnoreMelodyId(melodyId);
  // The position is taken before the push: with three records stored, the new one gets position 3.
  _positions[melodyId] = _cplAttributes.size();
  _cplAttributes.push_back({std::move(melodyId), fileSize});
  MarkChanged();
}

void SaveCPKAttribute::Delete(const std::string& melodyId) {
  if (!Find(melodyId)) return;
  // The id is captured by copy, because the caller's reference may lie inside a record that
  // `erase_if` overwrites.
  std::erase_if(_cplAttributes, [melodyId](const auto& record) { return record._melodyId == melodyId; });
  // Later records have moved down: after position 1 of four goes, the old 2 and 3 are 1 and 2.
  BuildCache();
  MarkChanged();
}

void SaveCPKAttribute::Attach(const KelmoMelodyAttribute& melody) {
  if (!Find(melody.MelodyId)) return;
  MelodyCPKCacheAttribute& record = _cplAttributes.at(_positions.at(melody.MelodyId));
  record._courseLevel = melody.Difficulty();
  record._genre = static_cast<int>(melody.Genre);
  record._generation = melody.Generation;
  record._pronunciation = melody.Pronunciation;
  MarkChanged();
}

void SaveCPKAttribute::OrganizeCache() {
  // The binary search below needs these ids in ascending order.
  const std::vector<std::string> present = KelmoPossessionsCPKLoader::GetAllPossessionMelodyIds(true);
  const auto hasGone = [&](const auto& record) { return !std::ranges::binary_search(present, record._melodyId); };
  if (std::erase_if(_cplAttributes, hasGone) > 0) {
    BuildCache();
    MarkChanged();
  }
  // This also saves changes made earlier, such as an `Add`, even if no record was dropped just
  // now.
  if (IsUpdate()) SaveCacheData::Instance().Save();
}

void SaveCPKAttribute::BuildCache() {
  _positions.clear();
  for (std::size_t i = 0; i < _cplAttributes.size(); ++i) _positions[_cplAttributes[i]._melodyId] = i;
}

// The pointer is good only until the records next change, since the vector may move them.
const MelodyCPKCacheAttribute* SaveCPKAttribute::Find(const std::string& melodyId) const {
  const auto position = _positions.find(melodyId);
  return position == _positions.end() ? nullptr : &_cplAttributes.at(position->second);
}

void ArchiveSizeCache::Add(std::string id, int fileSize) {
  Delete(id);
  _sizes.push_back({std::move(id), fileSize});
  MarkChanged();
}

void ArchiveSizeCache::Delete(const std::string& id) {
  const auto record = std::ranges::find(_sizes, id, &ArchiveSize::_id);
  // An unknown id leaves the part unmarked, so it causes no needless save.
  if (record == _sizes.end()) return;
  _sizes.erase(record);
  MarkChanged();
}

int ArchiveSizeCache::GetFileSize(const std::string& id) const {
  const auto record = std::ranges::find(_sizes, id, &ArchiveSize::_id);
  return record == _sizes.end() ? 0 : record->_fileSize;
}

}  // namespace KELMO_APP::Environment::Cache
