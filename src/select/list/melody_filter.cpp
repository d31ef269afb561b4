#include "select/list/melody_filter.h"

#include "content/song/kana_order.h"
#include "content/song/kelmo_melody_category_extractor.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "data/user/user_information.h"
#include "select/list/melody_records.h"

namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Core {
namespace {

enum class Group { Event, RandomPick, Recommendation, OtherDownload, StampReward, Ordinary };

/// What places a song before its reading is looked at. Descending keys are negated.
struct Rank {
  Group group = Group::Ordinary;
  std::int64_t first = 0;
  std::int64_t second = 0;

  auto operator<=>(const Rank&) const = default;
};

std::optional<Rank> SpecialRank(const KelmoMelodyAttribute& melody) {
  if (melody.Genre == GenreCategory::Event) return Rank{Group::Event};
  if (melody.Genre == GenreCategory::Stamp) return Rank{Group::StampReward};
  if (melody.Genre != GenreCategory::Download) return std::nullopt;
  if (const auto* recommended = dynamic_cast<const RecommendMelodyAttribute*>(&melody)) {
    return Rank{Group::Recommendation, recommended->Priority};
  }
  return Rank{IsRandomPick(melody) ? Group::RandomPick : Group::OtherDownload};
}

Rank RankUnder(SortKind kind, const KelmoMelodyAttribute& melody) {
  if (kind == SortKind::AlphabetOnly) return {};
  if (kind == SortKind::Stamp) return {.first = melody.StampIndex()};
  if (const auto special = SpecialRank(melody)) return *special;
  if (kind == SortKind::Alphabet) return {};
  if (kind == SortKind::Genre) return {.first = KelmoMelodyCategoryExtractor::GetInCategoryIndex(melody.Genre)};

  const auto& scores = UserInformation::HiScoreProperty();
  Rank rank{.first = KelmoMelodyCategoryExtractor::GetIndexByCategory(melody)};
  if (kind == SortKind::Generation) rank.second = melody.Generation;
  if (kind == SortKind::PlayCount) rank.second = -std::int64_t{scores.GetTotalPlayCount(melody.MelodyId)};
  if (kind == SortKind::PlayedRecently) {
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
    return SpecialRank(melody).value_or(Rank{.first = -melody.Stars.at(static_cast<std::size_t>(difficulty))});
  });
}

}  // namespace KELMO_APP::Scene::Common::OriginalMelodySelect::Core

namespace KELMO_APP::Scene::MelodySelectV6::Core {
namespace {

void KeepIf(MelodyList& melodies, const auto& test) {
  std::erase_if(melodies, [&](const MelodyRecord& melody) { return !test(*melody); });
}

bool CountsAsNew(const KelmoMelodyAttribute& melody) {
  return melody.IsNew || dynamic_cast<const RecommendMelodyAttribute*>(&melody);
}

void KeepDownloaded(MelodyList& melodies) {
  const std::vector<std::string> ids = KelmoPossessionsCPKLoader::GetAllPossessionMelodyIds(true);
  const std::set<std::string_view> onDevice(ids.begin(), ids.end());
  KeepIf(melodies, [&](const KelmoMelodyAttribute& melody) { return onDevice.contains(melody.MelodyId); });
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
  if (filter._isNewFilter) KeepIf(kept, CountsAsNew);
  if (filter._isDownloaded) KeepDownloaded(kept);
  if (filter._isFavoriteFilter) KeepIf(kept, std::mem_fn(&KelmoMelodyAttribute::IsFavorite));

  const int courses = static_cast<int>(filter._difficultyFilter);
  const auto difficulty = static_cast<MelodyDifficulty>(courses - 1);
  if (courses > 0) {
    KeepIf(kept, [&](const KelmoMelodyAttribute& melody) {
      return std::ssize(melody.Stars) >= courses && IsStillToDo(filter._clearFilter, melody.MelodyId, difficulty);
    });
  }
  if (courses > 0 && filter._difficultySort == DifficultySortKind::Star) {
    MelodySorter::SortByStar(kept, difficulty);
  } else {
    MelodySorter::Sort(kept, SortKind::Genre);
  }

  const auto randomPick = std::ranges::find_if(melodies, IsRandomPickRecord);
  if (randomPick != melodies.end() && LacksRandomPick(kept)) kept.insert(kept.begin(), *randomPick);
  return kept;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
