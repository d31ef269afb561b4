#pragma once

#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

// The category keys of each sort. Those of the genre sort are the `GenreCategory` values.
enum class StarCategory { L1, L2, L3, L4, L5, L6, L7, L8, L9, L10 };
enum class PlayedRecentlyCategory {
  Recently,
  _1_2MonthsAgo,
  _2_3MonthsAgo,
  _3_6MonthsAgo,
  MoreThan6MonthsAgo,
  Unplayed
};
enum class AlphabetCategory { A, Ka, Sa, Ta, Na, Ha, Ma, YaRaWa };
enum class PlayCountCategory {
  Played1000Times,
  Played100Times,
  Played50Times,
  Played10Times,
  Played2Times,
  Played1Times,
  Played0Times,
};
enum class GenerationCategory { AD1980, AD1990, AD2000, AD2010, AD2020, ADAnother };
enum class StampCategory { Fuji, Hawk, Eggplant };

/// Finds the key of the category in which a song is listed under the player's current sort.
struct KelmoMelodyCategoryExtractor {
  /// Added to a special genre to make its key.
  static constexpr int SpecialIndexBase = 100;

  /// Recommendations, stamp rewards and events keep their own category under every sort.
  static bool IsSpecialGenre(GenreCategory genre);

  /// Throws under `SortKind::AlphabetOnly`, which has no categories.
  static int GetIndexByCategory(const KelmoMelodyAttribute& melody);
  /// The key that list items and headers carry.
  static int GetIndexByCategoryForIncludesSpecial(const KelmoMelodyAttribute& melody);

  /// The genre's place in the order of genres, or -1.
  static int ConvertCategoryIndex(GenreCategory genre);
  /// That place under the genre sort; the genre's number under any other.
  static int GetInCategoryIndex(GenreCategory genre);

  /// The genre's number while no difficulty is chosen in the filter.
  static int ConvertStar(const KelmoMelodyAttribute& melody);
  static int ConvertPlayedRecently(const KelmoMelodyAttribute& melody);
  static int ConvertAlphabet(const KelmoMelodyAttribute& melody);
  static int ConvertPlayCount(const KelmoMelodyAttribute& melody);
  static int ConvertGeneration(const KelmoMelodyAttribute& melody);
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
