#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/cache/cache_parts.h"
#include "data/song/melody_kinds.h"
#include "framework/namespaces.h"
#include "network/api/melody/melody_entries.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// Everything known about one song. Read from its archive it is complete; in the lists it may be a summary.
class KelmoMelodyAttribute {
 public:
  /// As `WavFileName`, means that there is nothing to preview.
  static constexpr char NotWavFile[] = "__Ignore__";

  KelmoMelodyAttribute() = default;
  explicit KelmoMelodyAttribute(const MelodyCPKCacheAttribute& summary);
  /// An initial song that is not on the device yet.
  explicit KelmoMelodyAttribute(const InitialMelodyPack& pack);
  /// A song as one of the server's other lists gives it.
  explicit KelmoMelodyAttribute(const MelodyListDownloadPartsBase& pack);
  KelmoMelodyAttribute(const KelmoMelodyAttribute&) = default;
  KelmoMelodyAttribute(KelmoMelodyAttribute&&) = default;
  KelmoMelodyAttribute& operator=(const KelmoMelodyAttribute&) = default;
  KelmoMelodyAttribute& operator=(KelmoMelodyAttribute&&) = default;
  virtual ~KelmoMelodyAttribute() = default;

  /// A new record with this one's id and display data and nothing else: what a list entry starts from.
  KelmoMelodyAttribute DisplayCopy() const;
  /// Takes the genre, stars, generation, title, reading, branches, preview start and cue name.
  void CopyDisplayData(const KelmoMelodyAttribute& other);
  void CopyDefaultBGMSetting(const KelmoMelodyAttribute& other) { IsPlayDefaultBGM = other.IsPlayDefaultBGM; }
  /// Makes the menu music stand in for the preview.
  void ToDefaultBGM();
  /// Applies the server's titles, levels and marks.
  void SetExpansionMelodyData(const MelodyExpansionData& entry, bool isFavorite, bool isNew);

  /// False for a summary whose archive has not been read yet.
  bool IsCached() const { return !WavFileName.empty(); }
  /// The index of the highest course: -1 for a record without courses.
  int Difficulty() const;
  bool IsExistDifficultyMax() const { return Stars.size() == MelodyDifficultyCount; }
  /// The stamp card, from 1, that a reward song came from. Throws for any other song.
  virtual int StampIndex() const;

  // Stored in the archive, in this order.
  std::uint32_t Version = 0;
  GenreCategory Genre = GenreCategory::JapanesePop;
  std::int16_t Delay = 0;  ///< Milliseconds added to the music's position to give the chart's time.
  std::vector<std::int8_t> Stars;
  std::int8_t Revision = 0;
  std::int8_t Edition = 0;
  std::vector<std::int8_t> Reserves;
  std::int8_t AddRevision = 0;
  std::uint32_t Generation = 0;  ///< The release date as yyyymmdd, or 0.
  std::uint32_t AddReserved = 0;
  std::string Title;
  std::string Pronunciation;
  std::vector<Bytes> MusicScores;
  bool IsAnimationEnabled = false;
  std::vector<bool> Branches;
  std::uint32_t LoopStartTime = 0;  ///< Where the preview starts, in milliseconds.
  std::string WavFileName;          ///< The name of the music's cue, and of its cue sheet.

  // Known only at run time.
  std::string MainTitle;
  std::string SubTitle;
  std::string MelodyId;
  bool IsPlayDefaultBGM = false;
  bool IsFavorite = false;
  bool IsRightsInfo = false;
  bool IsNew = false;
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
