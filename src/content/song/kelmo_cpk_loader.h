#pragma once

#include <map>

#include "content/archive/cpk_bindable.h"
#include "content/song/archive_records.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// Reads one song's archive: its record, its stage, its drum and its music.
class KelmoCPKLoader : public CPKTextureInclusionLoadableBase {
 public:
  struct Animations {
    KelmoVimloPartsHeaders parts;
    /// By part type. The drum is not here, nor a part of which a picture could not be read.
    std::map<int, std::vector<std::shared_ptr<Texture>>> textures;
  };

  struct KelmoTextures {
    bool hasKelmoPart = false;
    /// All three, or none when there is no such part or one could not be read.
    std::vector<std::shared_ptr<Texture>> textures;
  };

  /// Throws `std::invalid_argument` when the song is not on the device.
  explicit KelmoCPKLoader(std::string melodyId);

  const std::string& MelodyId() const { return _melodyId; }

  Task<KelmoMelodyAttribute> LoadMelodyAttributeAsync(double timeoutSeconds = 0);
  Task<Animations> LoadAnimationsAsync();
  Task<KelmoTextures> LoadKelmoTexturesAsync();
  /// Adds the music's cue sheet under that name.
  void AddMelody(const std::string& name) const;

 private:
  Task<KelmoVimloPartsHeaders> LoadPartsAsync();
  Task<std::optional<std::vector<std::shared_ptr<Texture>>>> TryLoadPictures(int partsType, int count);

  std::string _melodyId;
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
