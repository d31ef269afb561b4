#include "play/rules/main_title.h"

#include "data/save/save_cache_data.h"

namespace KELMO_APP::Scene::MelodyPlay {

std::string MainTitleOf(const KelmoMelodyAttribute& melody) {
  const auto& songs = SaveCacheData::MelodyExpansionData().music_info;
  const auto song = std::ranges::find(songs, melody.MelodyId, &MelodyExpansionData::id);
  return song != songs.end() ? song->title : melody.Title;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
