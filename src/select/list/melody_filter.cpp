/*
 * Orders song lists and narrows them to what the player's filter asks for. MelodySorter gives each
 * song a Rank and a reading and sorts by the pair; special genres get a rank of their own, unless
 * the sort kind ignores them. MelodyFilter copies the list, runs four filters over it and sorts
 * what is left, so the caller's list stays as it was. ClearFilter has to run before
 * DifficultySort, since it removes the songs without the chosen course, whose stars could not be
 * read.
 */
#include "select/list/melody_filter.h"

#include "content/song/kana_order.h"
#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "data/user/user_information.h"
#include "select/list/melody_records.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Core {
namespace {

// The order of these names is the order in the list, as Rank compares the group first. A
// StampReward song comes before an Ordinary one whatever their other keys are.
enum class Group { Event, RandomPick, Recommendation, OtherDownload, StampReward, Ordinary };

/// What places a song before its reading is looked at. Descending keys are negated.
struct Rank {
  Group group = Group::Ordinary;
  std::int64_t first = 0;
  std::int64_t second = 0;

  auto operator<=>(const Rank&) const = default;
};

std::optional<Rank> GetSpecialSort(const KelmoMelodyAttribute& melody) {
  if (melody.Genre == GenreCategory::Event) return Rank{Group::Event};
  if (melody.Genre == GenreCategory::Stamp) return Rank{Group::StampReward};
  if (melody.Genre != GenreCategory::Download) return std::nullopt;
  if (const auto* recommended = dynamic_cast<const RecommendMelodyAttribute*>(&melody)) {
    return Rank{Group::Recommendation, recommended->Priority};
  }
  return Rank{IsRandomPick(melody) ? Group::RandomPick : Group::OtherDownload};
}

Rank RankUnder(SortKind kind, const KelmoMelodyAttribute& melody) {
  // This kind and Stamp return before GetSpecialSort, so they mix special entries with the rest.
  // An empty Rank leaves the order to the reading alone.
  if (kind == SortKind::AlphabetOnly) return {};
  if (kind == SortKind::Stamp) return {.first = melody.StampIndex()};
  if (const auto special = GetSpecialSort(melody)) return *special;
  if (kind == SortKind::Alphabet) return {};
  if (kind == SortKind::Genre) return {.first = KelmoMelodyCategoryExtractor::GetInCategoryIndex(melody.Genre)};

  const auto& scores = UserInformation::HiScoreProperty();
  Rank rank{.first = KelmoMelodyCategoryExtractor::GetIndexByCategory(melody)};
  if (kind == SortKind::Generation) rank.second = melody.Generation;
  // Within a category the song played more comes first: 12 plays give -12, which sorts before the
  // -3 of 3 plays.
  if (kind == SortKind::PlayCount) rank.second = -std::int64_t{scores.GetTotalPlayCount(melody.MelodyId)};
  if (kind == SortKind::PlayedRecently) {
    // Counts the seconds since the default DateTime and negates them, so a later date gives a
    // smaller key. A song whose date is that default gets 0 and follows those with a later one.
    const TimeSpan sinceEver = scores.GetLastPlayDateTime(melody.MelodyId) - DateTime();
    rank.second = -std::chrono::duration_cast<std::chrono::seconds>(sinceEver).count();
  }
  return rank;
}

/// Works out each song's key once, which costs more than comparing two.
void SortByRank(MelodyList& melodies, const auto& rankOf) {
  struct Keyed {
    Rank rank;
    KanaOrder reading;
    MelodyRecord melody;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(melodies.size());
  for (const MelodyRecord& melody : melodies)
    keyed.push_back({rankOf(*melody), KanaOrder(melody->Pronunciation), melody});
  // Songs equal in both rank and reading keep the order they came in.
  std::ranges::stable_sort(keyed, {}, [](const Keyed& entry) { return std::tie(entry.rank, entry.reading); });
  std::ranges::transform(keyed, melodies.begin(), &Keyed::melody);
}

}  // namespace

void MelodySorter::Sort(MelodyList& melodies, SortKind kind) {
  if (kind == SortKind::Star || kind < SortKind::Genre || kind > SortKind::AlphabetOnly) return;
  SortByRank(melodies, [kind](const KelmoMelodyAttribute& melody) { return RankUnder(kind, melody); });
}

void MelodySorter::SortByStar(MelodyList& melodies, MelodyDifficulty difficulty) {
  SortByRank(melodies, [difficulty](const KelmoMelodyAttribute& melody) {
    // `value_or` has its argument worked out even for a special song, so that song needs an entry
    // in Stars too, or `at` throws. Five stars give -5, which sorts before the -3 of three.
    return GetSpecialSort(melody).value_or(Rank{.first = -melody.Stars.at(static_cast<std::size_t>(difficulty))});
  });
}

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Core

namespace KELMO_APP::Scene::MelodySelectV6::Core {
namespace {

void KeepIf(MelodyList& melodies, const auto& test) {
  std::erase_if(melodies, [&](const MelodyRecord& melody) { return !test(*melody); });
}

/// The recommendations count as new.
void NewFilter(MelodyList& melodies, const FilterAttribute& filter) {
  if (!filter._isNewFilter) return;
  KeepIf(melodies, [](const KelmoMelodyAttribute& melody) {
    return melody.IsNew || dynamic_cast<const RecommendMelodyAttribute*>(&melody);
  });
}

void DownloadFilter(MelodyList& melodies, const FilterAttribute& filter) {
  if (!filter._isDownloaded) return;
  const std::vector<std::string> ids = KelmoPossessionsCPKLoader::GetAllPossessionMelodyIds(true);
  // The views point into `ids`, which must therefore outlive the set.
  const std::set<std::string_view> onDevice(ids.begin(), ids.end());
  KeepIf(melodies, [&](const KelmoMelodyAttribute& melody) { return onDevice.contains(melody.MelodyId); });
}

void FavoriteFilter(MelodyList& melodies, const FilterAttribute& filter) {
  if (filter._isFavoriteFilter) KeepIf(melodies, std::mem_fn(&KelmoMelodyAttribute::IsFavorite));
}

std::optional<MelodyDifficulty> CourseOf(const FilterAttribute& filter) {
  if (filter._difficultyFilter <= DifficultyFilterKind::None) return std::nullopt;
  // The filter's values are one ahead of the difficulties: 1 gives difficulty 0.
  return MelodyDifficulty(static_cast<int>(filter._difficultyFilter) - 1);
}

bool IsStillToDo(ClearFilterKind goal, const std::string& melodyId, MelodyDifficulty difficulty) {
  const auto& scores = UserInformation::HiScoreProperty();
  switch (goal) {
    case ClearFilterKind::Unplayed:
      return !scores.IsPlayed(melodyId, difficulty);
    case ClearFilterKind::NotCleared:
      return !scores.IsClear(melodyId, difficulty);
    case ClearFilterKind::NotFullCombo:
      return !scores.IsFullCombo(melodyId, difficulty);
    default:
      return true;
  }
}

/// Keeps the songs that have the filter's course, and on which its goal is yet to be reached.
void ClearFilter(MelodyList& melodies, const FilterAttribute& filter) {
  const auto course = CourseOf(filter);
  if (!course) return;
  KeepIf(melodies, [&](const KelmoMelodyAttribute& melody) {
    // The course is an index into Stars, so a song with 4 entries passes for course 3 and fails
    // for course 4. This holds even when no goal is set.
    return std::ssize(melody.Stars) > static_cast<int>(*course) &&
           IsStillToDo(filter._clearFilter, melody.MelodyId, *course);
  });
}

void DifficultySort(MelodyList& melodies, const FilterAttribute& filter) {
  if (const auto course = CourseOf(filter); course && filter._difficultySort == DifficultySortKind::Star) {
    MelodySorter::SortByStar(melodies, *course);
  } else {
    // Also taken when stars are asked for without a course, as there is then no entry of Stars to
    // sort by.
    MelodySorter::Sort(melodies, SortKind::Genre);
  }
}

bool IsRandomPickRecord(const MelodyRecord& melody) { return IsRandomPick(*melody); }

bool LacksRandomPick(const MelodyList& melodies) {
  const auto canPlay = [](const MelodyRecord& melody) {
    return MelodyAttributeCache::Instance().CanPlay(melody->MelodyId, false);
  };
  return std::ranges::any_of(melodies, canPlay) && std::ranges::none_of(melodies, IsRandomPickRecord);
}

}  // namespace

MelodyList MelodyFilter::Filter(const MelodyList& melodies, const FilterAttribute& filter) {
  MelodyList kept = melodies;
  for (const auto step : {NewFilter, DownloadFilter, FavoriteFilter, ClearFilter, DifficultySort}) step(kept, filter);

  const auto randomPick = std::ranges::find_if(melodies, IsRandomPickRecord);
  // The random entry passes through the filters like a song and may be dropped, so it is fetched
  // from the unfiltered list and put in front after the sorting. Nothing is added when the result
  // has no playable song, or when the given list has no random entry, as with the catalogue's.
  if (randomPick != melodies.end() && LacksRandomPick(kept)) kept.insert(kept.begin(), *randomPick);
  return kept;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
