/*
 * Keeps the pictures of events in one map whose key joins the event id and the picture type.
 * Callers hand over finished sets, and lookups copy the set of shared pointers. The archive check
 * looks only at the file and the recorded size, not at this map.
 */
#include "data/event/event_texture_cache.h"

#include <algorithm>

#include "content/folders/download_content_constant.h"
#include "data/save/save_cache_data.h"

namespace KELMO_APP::Environment {

EventTextureCache::Textures EventTextureCache::GetTexture(const std::string& eventId, TextureType type) const {
  return HasTextures(eventId, type) ? _textureHash.at({eventId, type}) : Textures();
}

bool EventTextureCache::HasCache(const std::string& eventId) const {
  using enum TextureType;
  // A set stored empty still counts, since only the key is looked up.
  return std::ranges::all_of(std::array{Difficulty, Background, Front, PrizeBackground, Prize},
                             [&](TextureType type) { return HasTextures(eventId, type); });
}

void EventTextureCache::SetTexture(const std::string& eventId, TextureType type, Textures textures) {
  _textureHash[{eventId, type}] = std::move(textures);
}

void EventTextureCache::RemoveAllTextures(const std::string& eventId) {
  std::erase_if(_textureHash, [&](const auto& entry) { return entry.first.first == eventId; });
}

bool EventTextureCache::IsEnabledEventTexture(const std::string& eventId) {
  std::error_code error;
  // With the error code, a missing archive gives false instead of an exception.
  const auto size = std::filesystem::file_size(DownloadContentConstant::GetDownloadEventPath(eventId), error);
  return !error && std::cmp_equal(size, SaveCacheData::SaveEvent().GetFileSize(eventId));
}

}  // namespace KELMO_APP::Environment
