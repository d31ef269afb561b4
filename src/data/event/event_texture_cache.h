#pragma once

#include "framework/utility/singleton.h"

namespace engine {
class Texture;
}

namespace KELMO_APP::Environment {

/// The pictures of each event, held in memory until they are removed.
class EventTextureCache : public SingletonObject<EventTextureCache> {
 public:
  enum class TextureType { Difficulty, Background, Front, PrizeBackground, Prize, Tutorial };
  enum class TextureLayout { LeftTop, LeftBottom, RightTop, RightBottom, Center, Tile };

  /// Keyed by `TextureLayout`; the tutorial's by page number, and the one `Difficulty` picture by 0.
  using Textures = std::map<int, std::shared_ptr<Texture>>;

  /// Empty when there are none.
  Textures GetTexture(const std::string& eventId, TextureType type) const;
  bool HasTextures(const std::string& eventId, TextureType type) const {
    return _textureHash.contains({eventId, type});
  }
  /// Whether the event has pictures of every type, the tutorial apart.
  bool HasCache(const std::string& eventId) const;
  void SetTexture(const std::string& eventId, TextureType type, Textures textures);

  void RemoveTextures(const std::string& eventId, TextureType type) { _textureHash.erase({eventId, type}); }
  void RemoveAllTextures(const std::string& eventId);
  void ClearTextures() { _textureHash.clear(); }

  /// Whether the event's archive is on the device, with the size that was recorded for it.
  static bool IsEnabledEventTexture(const std::string& eventId);

 private:
  std::map<std::pair<std::string, TextureType>, Textures> _textureHash;
};

}  // namespace KELMO_APP::Environment
