/*
 * Builds song records from the cache, the initial packs and the server's lists, and copies or
 * extends them. The constructors fill in only what their source knows, and an empty WavFileName
 * marks a record as not yet read. CopyDisplayData later brings in the rest from a fully read
 * record without touching the id or the player's marks.
 */
#include "content/song/kelmo_melody_attribute.h"

#include <charconv>

namespace KELMO_APP::Scene::KelmoMelodyCore {
namespace {

// The number is first cut to 16 bits, so 65536 becomes 0 and -1 becomes 65535.
GenreCategory ToGenre(int number) { return static_cast<GenreCategory>(static_cast<std::uint16_t>(number)); }

// The whole text must be digits: "20200401" gives 20200401, but "2020-04-01" stops at the dash and
// gives 0. Empty text and numbers too large for 32 bits also give 0.
std::uint32_t ParseGeneration(std::string_view text) {
  std::uint32_t generation = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, generation).ptr == end ? generation : 0;
}

}  // namespace

KelmoMelodyAttribute::KelmoMelodyAttribute(const MelodyCPKCacheAttribute& summary)
    : Genre(ToGenre(summary._genre)),
      Generation(summary._generation),
      Pronunciation(summary._pronunciation),
      MelodyId(summary._melodyId) {}

KelmoMelodyAttribute::KelmoMelodyAttribute(const InitialMelodyPack& pack)
    : Genre(ToGenre(pack.genre)),
      Generation(ParseGeneration(pack.period)),
      Pronunciation(pack.namekana),
      MelodyId(pack.id) {
  // This fills WavFileName, so IsCached is true for such a song even though no archive has been
  // read.
  ToDefaultBGM();
}

KelmoMelodyAttribute::KelmoMelodyAttribute(const MelodyListDownloadPartsBase& pack)
    : Genre(ToGenre(pack.genre)),
      Generation(ParseGeneration(pack.period)),
      Title(pack.name),
      Pronunciation(pack.namekana),
      MelodyId(pack.id) {}

// The result is a plain KelmoMelodyAttribute even when made from a derived record, so its
// StampIndex throws.
KelmoMelodyAttribute KelmoMelodyAttribute::DisplayCopy() const {
  KelmoMelodyAttribute copy;
  copy.MelodyId = MelodyId;
  copy.CopyDisplayData(*this);
  return copy;
}

void KelmoMelodyAttribute::CopyDisplayData(const KelmoMelodyAttribute& other) {
  Genre = other.Genre;
  Stars = other.Stars;
  Generation = other.Generation;
  Title = other.Title;
  Pronunciation = other.Pronunciation;
  Branches = other.Branches;
  LoopStartTime = other.LoopStartTime;
  WavFileName = other.WavFileName;
}

void KelmoMelodyAttribute::ToDefaultBGM() {
  WavFileName = NotWavFile;
  IsPlayDefaultBGM = true;
}

void KelmoMelodyAttribute::SetExpansionMelodyData(const MelodyExpansionData& entry, bool isFavorite, bool isNew) {
  MainTitle = entry.title;
  SubTitle = entry.subtitle;
  IsFavorite = isFavorite;
  IsRightsInfo = entry.rights_info == 1;
  IsNew = isNew;

  // Courses are appended, so without clearing, a second call would double them and upset
  // Difficulty.
  Stars.clear();
  Branches.clear();
  const auto addCourse = [this](int level, int fork) {
    Stars.push_back(static_cast<std::int8_t>(level));
    Branches.push_back(fork != 0);
  };
  addCourse(entry.crs0lvl_1p, entry.crs0lvl_fork_1p);
  addCourse(entry.crs1lvl_1p, entry.crs1lvl_fork_1p);
  addCourse(entry.crs2lvl_1p, entry.crs2lvl_fork_1p);
  addCourse(entry.crs3lvl_1p, entry.crs3lvl_fork_1p);
  // The first four courses are added even at level 0, the fifth only when it has a level.
  // Difficulty is therefore 3 or 4 afterwards.
  if (entry.crs4lvl_1p != 0) addCourse(entry.crs4lvl_1p, entry.crs4lvl_fork_1p);
}

int KelmoMelodyAttribute::Difficulty() const { return static_cast<int>(Stars.size()) - 1; }

int KelmoMelodyAttribute::StampIndex() const {
  throw std::invalid_argument(fmt::format("the song [{}] is not from a stamp card", MelodyId));
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
