/*
 * Works out which songs the device holds and where they came from, by comparing the archive names
 * in the song folder with the player's records. Nothing marks a song as coming from the catalogue,
 * so that group is what remains once the rewards, owned songs, initial songs and working files are
 * taken away. Each call reads the folder and the records again and keeps no state.
 */
#include "content/song/kelmo_possessions_cpk_loader.h"

#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"
#include "content/song/kelmo_core_common_constant.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

bool KelmoPossessionsCPKLoader::IsExistDownloadContentDirectory() {
  return ContentFolder(DownloadContentConstant::DownloadContentPath()).Exists();
}

std::vector<std::string> KelmoPossessionsCPKLoader::GetAllPossessionMelodyIds(bool isIncludingTimingAdjustment) {
  std::vector<std::string> ids = ContentFolder(DownloadContentConstant::DownloadContentPath()).ArchiveNames();
  if (!isIncludingTimingAdjustment) std::erase(ids, KelmoCoreCommonConstant::TimingAdjustmentMelodyId);
  return ids;
}

std::vector<std::string> KelmoPossessionsCPKLoader::GetStampPossessionMelodyIds() {
  const std::set<std::string> rewards = GetStampMelodyIdHash(true);
  std::vector<std::string> ids = GetAllPossessionMelodyIds(false);
  std::erase_if(ids, [&](const std::string& id) { return !rewards.contains(id); });
  return ids;
}

std::vector<std::string> KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(bool isIncludingAllStamp) {
  // The audition and temporary files can share the folder with the songs, so their names are taken
  // out along with the known sources.
  std::set<std::string> others{KelmoCoreCommonConstant::AuditionMelodyFileName, DownloadContentConstant::TemporaryName};
  // Without the flag, a reward already owned is missing from this set. It then stays in the result
  // unless the owned or initial songs below include it.
  others.merge(GetStampMelodyIdHash(isIncludingAllStamp));
  others.merge(GetPackMelodyIdHash());
  for (const std::string& id : SaveCacheData::InitialMelodyCache().InitialMelodyIds()) others.insert(id);

  std::vector<std::string> ids = GetAllPossessionMelodyIds(false);
  std::erase_if(ids, [&](const std::string& id) { return others.contains(id); });
  return ids;
}

std::set<std::string> KelmoPossessionsCPKLoader::GetStampMelodyIdHash(bool isIncludingAllStamp) {
  std::set<std::string> ids;
  for (const auto& entry : UserInformation::StampMelodyProperty().StampMelodyAttributes()) {
    if (isIncludingAllStamp || !entry->_isAlreadyOwned) ids.insert(entry->_melodyId);
  }
  return ids;
}

std::set<std::string> KelmoPossessionsCPKLoader::GetPackMelodyIdHash() {
  std::set<std::string> ids;
  for (const auto& entry : UserInformation::PackMelodyProperty().MelodyAttributes()) {
    // Only an entry that is both an event song and a subscription is left out. An event song
    // without a subscription is kept, and so is any song that is not for an event.
    if (!entry->IsEventMelody() || !entry->_isSubscription) ids.insert(entry->_melodyId);
  }
  return ids;
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
