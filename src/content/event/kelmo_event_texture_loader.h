#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/archive/cpk_bindable.h"

namespace KELMO_APP::Scene::KelmoEventCore {

/// The names of the pictures in an event's archive.
struct EventTextureData {
  std::vector<std::string> selectBackground;
  std::vector<std::string> selectFront;
  std::vector<std::string> prizeBackground;
  std::vector<std::string> prizeFront;
  std::vector<std::string> prizeIcon;
};

/// Reads the pictures of one event.
class KelmoEventTextureLoader : public CPKTextureInclusionLoadableBase {
 public:
  /// Pictures by their place on the screen, an `EventTextureCache::TextureLayout`.
  using PictureSet = std::map<int, std::shared_ptr<Texture>>;

  explicit KelmoEventTextureLoader(const std::string& eventId);

  Task<PictureSet> LoadSelectBackgroundAsync() { return LoadListed(&EventTextureData::selectBackground); }
  Task<PictureSet> LoadSelectFrontAsync() { return LoadListed(&EventTextureData::selectFront); }
  Task<PictureSet> LoadPrizeBackgroundAsync() { return LoadListed(&EventTextureData::prizeBackground); }
  Task<PictureSet> LoadPrizeFrontAsync() { return LoadListed(&EventTextureData::prizeFront); }
  /// Each name says its place; of two for one place the later wins.
  Task<PictureSet> LoadPrizeAsync(std::vector<std::string> names);

  Task<std::shared_ptr<Texture>> LoadMelodyTitleAsync(int difficultyId, int stageId);
  /// Null when the archive has no icon for that prize.
  Task<std::shared_ptr<Texture>> LoadPrizeIconAsync(int prizeId);
  Task<std::shared_ptr<Texture>> LoadEventClearAsync();

 private:
  /// Reads the names unless they have been read.
  Task<> LoadTextureDataFileAsync();
  Task<PictureSet> LoadListed(std::vector<std::string> EventTextureData::* list);

  std::optional<EventTextureData> _textureData;
};

}  // namespace KELMO_APP::Scene::KelmoEventCore
