#pragma once

#include <array>
#include <map>
#include <string>

#include "data/song/prize_type.h"
#include "framework/utility/singleton.h"

namespace KELMO_APP::Environment {

/// Which of the prizes on the device are usable, with their icons.
class PrizeCache : public SingletonObject<PrizeCache> {
 public:
  /// The drum sounds that come with the game, and so need no archive.
  static constexpr std::array<std::string_view, 17> InitialToneHash{
      "none",    "tone_00", "tone_01", "tone_02", "tone_03", "tone_04", "tone_05", "tone_06", "tone_07",
      "tone_08", "tone_09", "tone_10", "tone_11", "tone_12", "tone_13", "tone_14", "tone_15"};

  static bool IsInitialTone(std::string_view id);

  /// Loads the prizes that are not loaded yet, under a progress message, and deletes those that cannot be read.
  Task<> LoadPrizesAsync();
  bool LoadIfNeeded() const;

  /// Whether it is loaded, or is a built-in drum sound.
  bool HasPrize(const std::string& id) const { return IsInitialTone(id) || _prizes.contains(id); }
  /// Whether its archive is complete, or it is a built-in drum sound.
  bool IsEnabledPrize(PrizeType type, const std::string& id) const;
  /// Null for a prize that is not loaded, and for a drum sound.
  std::shared_ptr<Texture> GetPrizeIcon(const std::string& id) const;
  /// The cache file is left for the caller to save.
  void DeletePrize(PrizeType type, const std::string& id);
  /// Forgets what was loaded, for when the archives have been wiped.
  void Clear() { _prizes.clear(); }

  /// The place of a loaded prize in the lists; 0 until set.
  int GetSortNo(const std::string& id) const;
  void SetSortNo(const std::string& id, int sortNo);

 private:
  struct CacheData {
    std::shared_ptr<Texture> icon;
    int sortNo = 0;
  };

  std::vector<std::string> UnloadedIds(PrizeType type) const;
  Task<> LoadType(PrizeType type);
  Task<bool> TryLoad(PrizeType type, std::string id);

  std::map<std::string, CacheData> _prizes;
};

}  // namespace KELMO_APP::Environment
