#pragma once

#include "network/api/melody/melody_entries.h"

namespace KELMO_APP::Environment::Cache {

/// Merges one answer of song data into the cached copy. Both must outlive it.
class MelodyExpansionDataCached {
 public:
  MelodyExpansionDataCached(const MelodyExpansionDataEntry& answer, MelodyExpansionDataEntry& cached)
      : _answer(answer), _cached(cached) {}

  /// Merges, and tells whether the cached copy has changed.
  bool HasCacheUpdated();

 private:
  bool MergeSongs();
  bool MergeRecommendations();
  bool MergeFavorites();

  const MelodyExpansionDataEntry& _answer;
  MelodyExpansionDataEntry& _cached;
};

}  // namespace KELMO_APP::Environment::Cache
