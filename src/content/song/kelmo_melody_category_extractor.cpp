/*
 * Sorts songs into categories by reading the current sort, the filter and the play history from
 * UserInformation. Special genres are settled first and get a key of their own; other songs go to
 * the conversion for the sort. Most conversions count how many ascending boundaries a value has
 * reached, and that count is the enum value of the category. The boundary tables and the category
 * enums must therefore change together.
 */
#include "content/song/kelmo_melody_category_extractor.h"

#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {
namespace {

// Where each category after the first begins.
constexpr std::array<std::int64_t, 4> PlayedRecentlyBoundaries{31, 61, 91, 181};
// Seven boundaries make the eight values of AlphabetCategory. Small "ゃ" comes just before "や" in
// Unicode, so readings that start with either fall in YaRaWa.
constexpr std::array<std::string_view, 7> AlphabetNumbers{"か", "さ", "た", "な", "は", "ま", "ゃ"};
constexpr std::array PlayCountBoundaries{1, 2, 10, 50, 100, 1000};
constexpr std::array<std::uint32_t, 4> GenerationBoundaries{1990, 2000, 2010, 2020};

SortKind CurrentSort() { return UserInformation::Property()._sortKey; }

/// How many of the ascending boundaries the value has reached.
int Reached(const auto& boundaries, const auto& value) {
  // upper_bound passes over equal values, so a boundary belongs to the category it opens: 30 days
  // reach none of the day boundaries and 31 reach one. The boundaries must be in ascending order.
  return static_cast<int>(std::ranges::upper_bound(boundaries, value) - boundaries.begin());
}

}  // namespace

bool KelmoMelodyCategoryExtractor::IsSpecialGenre(GenreCategory genre) {
  return genre == GenreCategory::Download || genre == GenreCategory::Stamp || genre == GenreCategory::Event;
}

int KelmoMelodyCategoryExtractor::GetIndexByCategory(const KelmoMelodyAttribute& melody) {
  switch (CurrentSort()) {
    case SortKind::Genre:
      return static_cast<int>(melody.Genre);
    case SortKind::Star:
      return ConvertStar(melody);
    case SortKind::PlayedRecently:
      return ConvertPlayedRecently(melody);
    case SortKind::Alphabet:
      return ConvertAlphabet(melody);
    case SortKind::PlayCount:
      return ConvertPlayCount(melody);
    case SortKind::Generation:
      return ConvertGeneration(melody);
    case SortKind::Stamp:
      // Cards count from 1 and keys from 0, so card 1 gives key 0, Fuji.
      return melody.StampIndex() - 1;
    default:
      throw std::invalid_argument("this sort has no categories");
  }
}

int KelmoMelodyCategoryExtractor::GetIndexByCategoryForIncludesSpecial(const KelmoMelodyAttribute& melody) {
  // The base keeps special keys clear of the small enum values: the recommendations' genre, 5,
  // becomes 105.
  return IsSpecialGenre(melody.Genre) ? SpecialIndexBase + static_cast<int>(melody.Genre) : GetIndexByCategory(melody);
}

int KelmoMelodyCategoryExtractor::ConvertCategoryIndex(GenreCategory genre) {
  using enum GenreCategory;
  // The order of this list is the result, so moving an entry changes the place of each genre after
  // it. JapanesePop gives 1 and Event 10.
  constexpr std::array GenreIndexHash{Download, JapanesePop, Anime,         Vocaloid, ChildrenSong, Variety,
                                      Classic,  Game,        ZarvoOriginal, Stamp,    Event};
  const auto place = std::ranges::find(GenreIndexHash, genre);
  return place == GenreIndexHash.end() ? -1 : static_cast<int>(place - GenreIndexHash.begin());
}

int KelmoMelodyCategoryExtractor::GetInCategoryIndex(GenreCategory genre) {
  return CurrentSort() == SortKind::Genre ? ConvertCategoryIndex(genre) : static_cast<int>(genre);
}

int KelmoMelodyCategoryExtractor::ConvertStar(const KelmoMelodyAttribute& melody) {
  const int filter = static_cast<int>(UserInformation::Property()._filterAttribute._difficultyFilter);
  if (filter == 0) return static_cast<int>(melody.Genre);
  // A song without the chosen course goes to key 0, as does a level outside 1 to 10. This check
  // also keeps the at() below within range. With filter 4 and Stars {3, 4, 6, 8}, the level is 8
  // and the key 7, which is L8.
  if (std::ssize(melody.Stars) < filter) return 0;
  const int level = melody.Stars.at(filter - 1);
  return level >= 1 && level <= 10 ? level - 1 : 0;
}

int KelmoMelodyCategoryExtractor::ConvertPlayedRecently(const KelmoMelodyAttribute& melody) {
  const auto& scores = UserInformation::HiScoreProperty();
  if (!scores.IsPlayed(melody.MelodyId)) return static_cast<int>(PlayedRecentlyCategory::Unplayed);
  const TimeSpan elapsed = AbsoluteTimer::GetCurrentTime() - scores.GetLastPlayDateTime(melody.MelodyId);
  // The cast drops part days, so 30 days and 23 hours still count as Recently. A last play later
  // than the current time gives a negative or zero count and is Recently too.
  return Reached(PlayedRecentlyBoundaries, std::chrono::duration_cast<std::chrono::days>(elapsed).count());
}

int KelmoMelodyCategoryExtractor::ConvertAlphabet(const KelmoMelodyAttribute& melody) {
  // Empty text would compare below "か" and land in A, so it is sent to the last category here.
  if (melody.Pronunciation.empty()) return static_cast<int>(AlphabetCategory::YaRaWa);
  // UTF-8 texts compare in the order of their characters.
  return Reached(AlphabetNumbers, std::string_view(melody.Pronunciation));
}

int KelmoMelodyCategoryExtractor::ConvertPlayCount(const KelmoMelodyAttribute& melody) {
  const int plays = UserInformation::HiScoreProperty().GetTotalPlayCount(melody.MelodyId);
  // The enum runs from most plays to fewest, so the count is subtracted: 12 plays reach 1, 2 and
  // 10, and 6 - 3 = 3 is Played10Times.
  return static_cast<int>(PlayCountCategory::Played0Times) - Reached(PlayCountBoundaries, plays);
}

int KelmoMelodyCategoryExtractor::ConvertGeneration(const KelmoMelodyAttribute& melody) {
  // A missing date is 0 and ends up here as well. The first date let through is 19800101; 19991231
  // becomes 1999, reaches one boundary and is AD1990.
  if (melody.Generation <= 1980'01'00) return static_cast<int>(GenerationCategory::ADAnother);
  return Reached(GenerationBoundaries, melody.Generation / 10000);
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
