/*
 * Holds the song list's filter and sort choices as one value that can be compared and stored as
 * JSON. The constructor and `OnRead` both correct what they are given, the latter by forcing
 * stored numbers back into the range of their enums.
 */
#pragma once

#include <algorithm>

#include "data/json/fields.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect {

// `None` takes 0, so `Easy` is 1 here but 0 in `MelodyDifficulty`; the two cannot be cast into
// each other directly.
enum class DifficultyFilterKind { None, Easy, Normal, Hard, Maniac, Max };
enum class DifficultySortKind { Genre, Star };
enum class ClearFilterKind { None, Unplayed, NotCleared, NotFullCombo };

/// Which songs the song list keeps, and how a list filtered by difficulty is sorted.
struct FilterAttribute {
  FilterAttribute() = default;
  /// Sorting by stars needs a difficulty, so without one the sort is by genre.
  FilterAttribute(bool isNewFilter, DifficultyFilterKind difficultyFilter, DifficultySortKind difficultySort,
                  ClearFilterKind clearFilter, bool isFavoriteFilter, bool isDownloaded)
      : _isNewFilter(isNewFilter),
        _difficultyFilter(difficultyFilter),
        _difficultySort(difficultyFilter == DifficultyFilterKind::None ? DifficultySortKind::Genre : difficultySort),
        _clearFilter(clearFilter),
        _isFavoriteFilter(isFavoriteFilter),
        _isDownloaded(isDownloaded) {}

  bool operator==(const FilterAttribute&) const = default;
  // Compares every field, so a new field counts at once.
  bool IsDefault() const { return *this == FilterAttribute(); }

  bool _isNewFilter = false;
  DifficultyFilterKind _difficultyFilter = DifficultyFilterKind::None;
  DifficultySortKind _difficultySort = DifficultySortKind::Genre;
  ClearFilterKind _clearFilter = ClearFilterKind::None;
  bool _isFavoriteFilter = false;
  bool _isDownloaded = false;
  // A new field must be added here as well, or it is not stored.
  JSON_FIELDS(FilterAttribute, _isNewFilter, _difficultyFilter, _difficultySort, _clearFilter, _isFavoriteFilter,
              _isDownloaded)

  void OnRead() {
    // A stored 9 becomes `Max`, a -1 `None`. The bounds name the first and last enumerators, so
    // one added at either end needs a change here.
    _difficultyFilter = std::clamp(_difficultyFilter, DifficultyFilterKind::None, DifficultyFilterKind::Max);
    _difficultySort = std::clamp(_difficultySort, DifficultySortKind::Genre, DifficultySortKind::Star);
    _clearFilter = std::clamp(_clearFilter, ClearFilterKind::None, ClearFilterKind::NotFullCombo);
  }
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect
