#pragma once

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// A song's courses. `Max` is the hidden second chart of `Mania`.
enum class MelodyDifficulty { Easy, Normal, Hard, Mania, Max };
inline constexpr int MelodyDifficultyCount = 5;

/// Whether a number that came from a file or the server names a course.
constexpr bool IsDefined(MelodyDifficulty difficulty) {
  return difficulty >= MelodyDifficulty::Easy && difficulty <= MelodyDifficulty::Max;
}

/// A song's genre. `Download` (recommendations), `Stamp` and `Event` exist only in the song lists.
enum class GenreCategory {
  JapanesePop,
  Anime,
  Variety,
  Classic,
  ZarvoOriginal,
  Download,
  Game,
  ChildrenSong,
  Vocaloid,
  Stamp,
  Event,
};

/// The orders of the song list.
enum class SortKind { Genre, Star, PlayedRecently, Alphabet, PlayCount, Generation, Stamp, AlphabetOnly };

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
