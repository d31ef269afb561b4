#pragma once

#include <string>
#include <vector>

#include "content/archive/cpk_bindable.h"
#include "data/song/prize_type.h"

namespace KELMO_APP::Common::CPK {

/// What a costume has besides its pictures.
struct CostumeBonusData {
  /// Whether the costume brings its own voices to that song.
  bool HasVoiceFor(const std::string& melodyId) const;

  bool isAlarm = false;
  bool isVoice = false;
  std::vector<std::string> voiceChangeId;  ///< The only songs that have the voices; empty for all.
};

void Fields(auto& io, CostumeBonusData& bonus) {
  io("isAlarm", bonus.isAlarm);
  io("isVoice", bonus.isVoice);
  io("voiceChangeId", bonus.voiceChangeId);
}

/// The base of the readers of prize archives.
class KelmoPrizeCPKLoadableBase : public CPKTextureInclusionLoadableBase {
 public:
  /// The prize's icon in the lists; null for a kind that has none.
  virtual Task<std::shared_ptr<Texture>> LoadImagesForNeedMenuAsync() { return LoadTextureAsync("Settings_2"); }

 protected:
  using Textures = std::vector<std::shared_ptr<Texture>>;

  KelmoPrizeCPKLoadableBase(PrizeType type, const std::string& id);
};

class KelmoCostumeLoader : public KelmoPrizeCPKLoadableBase {
 public:
  explicit KelmoCostumeLoader(const std::string& id) : KelmoPrizeCPKLoadableBase(PrizeType::Costume, id) {}

  Task<CostumeBonusData> LoadBonusDataFileAsync();
  Task<Textures> LoadGameTexturesAsync() { return LoadTexturesAsync("Game", 16); }
  Task<Textures> LoadMenuTexturesAsync() { return LoadTexturesAsync("Menu", 2); }
  Task<Textures> LoadResultCommonTexturesAsync() { return LoadTexturesAsync("ResultCommon", 2); }
  Task<Textures> LoadResultFailedTexturesAsync() { return LoadTexturesAsync("ResultFailed", 3); }
  Task<Textures> LoadResultSucceededTexturesAsync() { return LoadTexturesAsync("ResultSucceeded", 7); }
  /// Adds a cue sheet of the archive, such as "Menu.acb", under that name. It outlives this reader.
  void AddVoice(const std::string& name, const std::string& acbFile) const;
};

class KelmoSkinLoader : public KelmoPrizeCPKLoadableBase {
 public:
  explicit KelmoSkinLoader(const std::string& id) : KelmoPrizeCPKLoadableBase(PrizeType::Skin, id) {}

  Task<Textures> LoadKelmoTexturesAsync() { return LoadTexturesAsync("Kelmo", 3); }
};

class KelmoSoundLoader : public KelmoPrizeCPKLoadableBase {
 public:
  explicit KelmoSoundLoader(const std::string& id) : KelmoPrizeCPKLoadableBase(PrizeType::Sound, id) {}

  Task<std::shared_ptr<Texture>> LoadImagesForNeedMenuAsync() override { co_return nullptr; }
  /// Adds the cue sheet with "don" and "katsu" under that name. It outlives this reader.
  void AddTone(const std::string& name) const;
};

class KelmoThemeLoader : public KelmoPrizeCPKLoadableBase {
 public:
  explicit KelmoThemeLoader(const std::string& id) : KelmoPrizeCPKLoadableBase(PrizeType::Theme, id) {}

  Task<std::shared_ptr<Texture>> LoadSelectTextureAsync() { return LoadTextureAsync("Menu_0"); }
  Task<std::shared_ptr<Texture>> LoadStoreTextureAsync() { return LoadTextureAsync("Menu_1"); }
  Task<std::shared_ptr<Texture>> LoadOptionTextureAsync() { return LoadTextureAsync("Menu_2"); }
  Task<std::shared_ptr<Texture>> LoadMenuTextureAsync() { return LoadTextureAsync("Menu_3"); }
};

}  // namespace KELMO_APP::Common::CPK
