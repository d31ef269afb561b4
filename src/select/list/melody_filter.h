#pragma once

#include "data/song/filter_attribute.h"
#include "select/namespaces.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Core {

/// Sorts song lists. Readings break every tie. But for `Stamp` and `AlphabetOnly`, each order starts with the events,
/// the random pick, the recommendations and the stamp rewards.
struct MelodySorter {
  /// `SortKind::Star` needs a difficulty, and leaves the list as it is.
  static void Sort(MelodyList& melodies, SortKind kind);
  /// The hardest first. Every song must have that course.
  static void SortByStar(MelodyList& melodies, MelodyDifficulty difficulty);
};

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Core

namespace KELMO_APP::Scene::MelodySelectV6::Core {

struct MelodyFilter {
  /// The songs that pass the filter, in its order. The random pick stays for as long as it has a song to pick.
  static MelodyList Filter(const MelodyList& melodies, const FilterAttribute& filter);
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
