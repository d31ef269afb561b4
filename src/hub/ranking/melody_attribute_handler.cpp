/*
 * Builds the song list of the ranking scene. Cached attributes are loaded first, catalogue songs
 * missing from them are appended, and only then does the server's expansion data go onto the
 * combined list, since a song appended later would miss it. The sort comes last.
 */
#include "common/song_data/server_song_data.h"
#include "content/song/kana_order.h"
#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "hub/ranking/ranking_scene_material.h"

namespace KELMO_APP::Scene::Ranking {
namespace {

void AddCatalogueSongs(Melodies& melodies) {
  for (const auto& entry : SaveCacheData::Instance().SubscriptionMelodies().MusicPacks()) {
    // The search also covers songs appended in this loop, so an id repeated in the catalogue is
    // added once.
    if (std::ranges::find(melodies, entry.id, &KelmoMelodyAttribute::MelodyId) != melodies.end()) continue;
    melodies.push_back(std::make_shared<KelmoMelodyAttribute>(entry));
  }
}

}  // namespace

Task<Melodies> MelodyAttributeHandler::SetupMelodySelectAttributeAsync() {
  co_await MelodyAttributeCache::Instance().LoadUncachedAsync();
  Melodies melodies = MelodyAttributeCache::Instance().GetMelodyAttributes();
  co_await Common::ServerSongData::SetupExpansionDataAsync();
  AddCatalogueSongs(melodies);
  Common::ServerSongData::SetExpansionData(melodies, {}, /*marksFavorites=*/false);
  // Songs with equal keys keep their earlier order, cached before catalogue.
  std::ranges::stable_sort(melodies, {}, [](const auto& melody) {
    return std::pair(KelmoMelodyCategoryExtractor::GetInCategoryIndex(melody->Genre), KanaOrder(melody->Pronunciation));
  });
  co_return melodies;
}

}  // namespace KELMO_APP::Scene::Ranking
