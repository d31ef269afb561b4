/*
 * Turns a category key into a place in the song list and gives access to the audition and download
 * files. A key is searched for in the table of its sort, and the place found there also picks an
 * entry of Colors. The audition file has a fixed name, while ContentFolder names and removes the
 * download file.
 */
#include "content/song/kelmo_core_common_constant.h"

#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"
#include "content/song/kelmo_melody_category_extractor.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {
namespace {

// The position also indexes the twelve Colors, so it must stay within 0 to 11.
struct Position {
  int key;
  int position;
};

// 105 is the key of the recommendations, and 109 that of the stamp rewards.
constexpr Position GenreCategoryIndex[] = {{105, 0}, {0, 1}, {1, 2}, {8, 3}, {7, 4},
                                           {2, 5},   {3, 6}, {6, 7}, {4, 8}, {109, 11}};
constexpr Position StarCategoryIndex[] = {{105, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4},  {4, 5},
                                          {5, 6},   {6, 7}, {7, 8}, {8, 9}, {9, 10}, {109, 11}};
constexpr Position StampCategoryIndex[] = {{0, 8}, {1, 1}, {2, 7}};

// Sorts other than Stamp and Star share the genre table. The span outlives the call because the
// tables have static storage.
std::span<const Position> PositionsUnder(SortKind sortKind) {
  if (sortKind == SortKind::Stamp) return StampCategoryIndex;
  if (sortKind == SortKind::Star) return StarCategoryIndex;
  return GenreCategoryIndex;
}

ContentFolder SongFolder() { return ContentFolder(DownloadContentConstant::DownloadContentPath()); }

}  // namespace

int KelmoCoreCommonConstant::GetCategoryIndex(SortKind sortKind, int key) {
  for (const Position& entry : PositionsUnder(sortKind)) {
    if (entry.key == key) return entry.position;
  }
  throw std::invalid_argument(fmt::format("the category {} has no place in the list", key));
}

// The key is worked out under the player's current sort but looked up in the table of sortKind, so
// the two must agree unless the song's genre is special.
int KelmoCoreCommonConstant::GetCategoryIndex(SortKind sortKind, const KelmoMelodyAttribute& melody) {
  return GetCategoryIndex(sortKind, KelmoMelodyCategoryExtractor::GetIndexByCategoryForIncludesSpecial(melody));
}

std::filesystem::path KelmoCoreCommonConstant::AuditionMelodyFilePath() {
  return DownloadContentConstant::GetDownloadContentPath(AuditionMelodyFileName);
}

std::filesystem::path KelmoCoreCommonConstant::DownloadMelodyFilePath() { return SongFolder().TemporaryFile(); }
void KelmoCoreCommonConstant::DeleteAuditionFile() { DeleteFile(AuditionMelodyFilePath()); }
void KelmoCoreCommonConstant::DeleteDownloadFile() { SongFolder().DeleteTemporaryFile(); }

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
