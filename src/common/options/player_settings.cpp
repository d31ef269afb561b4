/*
 * Saves edited settings when something changed, and brings the equipped prizes and their sort
 * numbers into line with what the device and the server hold. The save check compares the record's
 * write count with the one taken at construction.
 */
#include "common/options/player_settings.h"

#include "content/prize/prize_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common {

SaveUpdateCheckerBase::SaveUpdateCheckerBase() : _writeCount(SaveData::Instance().WriteCount()) {}

void SaveUpdateCheckerBase::SaveIfUpdated() const {
  if (IsUpdate() || SaveData::Instance().WriteCount() != _writeCount) SaveData::Instance().Save();
}

Task<> OwnedPrizes::LoadAndUnequipMissing() {
  // The load has to finish before the check below, or prizes that are merely not loaded yet would
  // be unequipped.
  co_await PrizeCache::Instance().LoadPrizesAsync();
  auto& setting = UserInformation::MelodyPlaySettingProperty();
  for (std::string* id :
       {&setting._costumeId, &setting._kelmoSkinId, &setting._kelmoSoundId, &UserInformation::Property()._themeId}) {
    // An empty id stays empty either way. The change is made in memory, without a save here.
    if (!PrizeCache::Instance().HasPrize(*id)) id->clear();
  }
}

Task<bool> OwnedPrizes::ConnectGetAllPrizeListAsync(OfflineStatus offline) {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetPrizeListRequest(offline));
  UserProperty& user = UserInformation::Property();
  if (answer) {
    const GetPrizeListEntry& entry = answer->Entry();
    if (user.SetPrizeItemBundles(entry.prize_list)) SaveData::Instance().Save();
    // An answer that leaves the prizes unsaid keeps the list that the screens show as it was.
    if (entry.prize_list) SaveCacheData::Instance().Save(entry);
  }
  // Runs with or without an answer, and after SetPrizeItemBundles, so that a new list is already
  // in use.
  for (const PrizeList& prize : user.GetPrizeItems()) {
    PrizeCache::Instance().SetSortNo(std::to_string(prize.pid), prize.sort_no);
  }
  co_return answer.has_value();
}

}  // namespace KELMO_APP::Scene::Common
