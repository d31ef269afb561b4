/*
 * Looks a song up by its id in the saved server data and falls back on the song's own title when
 * no entry there matches.
 */
#include "play/rules/main_title.h"

#include "data/save/save_cache_data.h"

namespace KELMO_APP::Scene::MelodyPlay {

std::optional<std::string> ServerTitleOf(const std::string& melodyId) {
  const auto& songs = SaveCacheData::MelodyExpansionData().music_info;
  const auto song = std::ranges::find(songs, melodyId, &MelodyExpansionData::id);
  return song != songs.end() ? std::optional(song->title) : std::nullopt;
}

std::string MainTitleOf(const KelmoMelodyAttribute& melody) {
  return ServerTitleOf(melody.MelodyId).value_or(melody.Title);
}

}  // namespace KELMO_APP::Scene::MelodyPlay
