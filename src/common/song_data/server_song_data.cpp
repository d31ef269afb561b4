#include "common/song_data/server_song_data.h"

#include <charconv>

#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/api/melody/melody_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common {

Task<> ServerSongData::SetupExpansionDataAsync(bool isEnableLastUpdate) {
  const auto answer = co_await NetworkConnecter::Instance().Send(MelodyExpansionDataRequest(isEnableLastUpdate));
  if (!answer) co_return;
  SaveCacheData::Instance().SaveIfNeeded(answer->Entry());
  if (UserInformation::FavoriteMelodyProperty().Reset(SaveCacheData::MelodyExpansionData().favorite_list)) {
    SaveData::Instance().Save();
  }
}

KelmoMelodyAttribute ServerSongData::CatalogueRecord(const MelodyListDownloadPartsBase& entry) {
  KelmoMelodyAttribute melody;
  melody.MelodyId = entry.id;
  melody.Genre = GenreCategory(entry.genre);
  melody.Title = entry.name;
  melody.Pronunciation = entry.namekana;
  const char* end = entry.period.data() + entry.period.size();
  if (std::from_chars(entry.period.data(), end, melody.Generation).ptr != end) melody.Generation = 0;
  return melody;
}

}  // namespace KELMO_APP::Scene::Common
