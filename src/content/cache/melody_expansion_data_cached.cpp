#include "content/cache/melody_expansion_data_cached.h"

#include <set>

namespace KELMO_APP::Environment::Cache {
namespace {

/// Replaces `cached` unless it has as many entries as `answer` and, in whatever order, one with the key of each.
template <class T, class Key = std::identity>
bool ReplaceIfDifferent(std::vector<T>& cached, const std::vector<T>& answer, Key key = {}) {
  const auto isCached = [&](const T& entry) { return std::ranges::find(cached, key(entry), key) != cached.end(); };
  if (cached.size() == answer.size() && std::ranges::all_of(answer, isCached)) return false;
  cached = answer;
  return true;
}

}  // namespace

bool MelodyExpansionDataCached::HasCacheUpdated() {
  const bool songs = MergeSongs();
  const bool recommendations = MergeRecommendations();
  const bool favorites = MergeFavorites();
  return songs || recommendations || favorites;
}

bool MelodyExpansionDataCached::MergeSongs() {
  // An answer holds only the songs that have changed.
  std::set<std::string> changed;
  for (const MelodyExpansionData& song : _answer.music_info) changed.insert(song.id);
  std::erase_if(_cached.music_info, [&](const MelodyExpansionData& song) { return changed.contains(song.id); });
  _cached.music_info.insert(_cached.music_info.end(), _answer.music_info.begin(), _answer.music_info.end());
  return !changed.empty();
}

bool MelodyExpansionDataCached::MergeRecommendations() {
  return ReplaceIfDifferent(_cached.recommend_info, _answer.recommend_info,
                            [](const RecommendMelodyData& song) { return std::tie(song.id, song.priority); });
}

bool MelodyExpansionDataCached::MergeFavorites() {
  return ReplaceIfDifferent(_cached.favorite_list, _answer.favorite_list);
}

}  // namespace KELMO_APP::Environment::Cache
