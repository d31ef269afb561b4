/*
 * Uploads changed favourites, downloads the server's song data into the cache, and copies the
 * cached descriptions onto a song list. The steps meet only in `SaveCacheData` and the player's
 * favourites: `SetExpansionData` sends nothing itself, so it shows new server data only once
 * `SetupExpansionDataAsync` has finished.
 */
#include "common/song_data/server_song_data.h"

#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/melody/melody_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common {
namespace {

/// The server's list is behind while it has yet to hear of a change.
std::vector<std::string> CurrentFavorites() {
  const auto& local = UserInformation::FavoriteMelodyProperty();
  if (AbsoluteTimer::IsEnd() || local.IsUpdate()) return local.Favorites();
  return SaveCacheData::MelodyExpansionData().favorite_list;
}

}  // namespace

Task<> ServerSongData::CheckFavoriteUpdateAsync() {
  if (!UserInformation::FavoriteMelodyProperty().IsUpdate()) co_return;
  const auto answer = co_await NetworkConnecter::Instance().Send(FavoriteChangeRequest());
  if (answer) FavoriteChangeResponse::OnSuccess(&*answer);
}

Task<> ServerSongData::SetupExpansionDataAsync(bool isEnableLastUpdate) {
  const auto answer = co_await NetworkConnecter::Instance().Send(MelodyExpansionDataRequest(isEnableLastUpdate));
  if (!answer) co_return;
  SaveCacheData::Instance().SaveIfNeeded(answer->Entry());
  // `Reset` reads the cache, so the answer has to be stored first. Its result decides whether the
  // save file is written.
  if (UserInformation::FavoriteMelodyProperty().Reset(SaveCacheData::MelodyExpansionData().favorite_list)) {
    SaveData::Instance().Save();
  }
}

void ServerSongData::SetExpansionData(Melodies& melodies, const std::set<std::string>& newIds, bool marksFavorites) {
  // The map borrows ids and entries from the cached list, which must stay unchanged until this
  // method ends. Of entries with the same id, the first counts.
  std::unordered_map<std::string_view, const MelodyExpansionData*> described;
  for (const MelodyExpansionData& entry : SaveCacheData::MelodyExpansionData().music_info) {
    described.emplace(entry.id, &entry);
  }
  // This must come before the loop below, where `at` would throw for a song without a description.
  std::erase_if(melodies, [&](const auto& melody) { return !described.contains(melody->MelodyId); });

  const std::vector<std::string> favorites = marksFavorites ? CurrentFavorites() : std::vector<std::string>();
  for (const auto& melody : melodies) {
    const std::string& id = melody->MelodyId;
    melody->SetExpansionMelodyData(*described.at(id), std::ranges::count(favorites, id) > 0, newIds.contains(id));
  }
}

}  // namespace KELMO_APP::Scene::Common
