#pragma once

#include "content/song/kelmo_melody_attribute.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common {

/// What the song lists take from the server.
struct ServerSongData {
  using Melodies = std::vector<std::shared_ptr<KelmoMelodyAttribute>>;

  /// Uploads the favourites if they have changed.
  static Task<> CheckFavoriteUpdateAsync();
  /// Brings the stored song data, and with it the favourites, up to date. Offline it changes nothing.
  static Task<> SetupExpansionDataAsync(bool isEnableLastUpdate = true);
  /// Gives each song its titles, levels, new mark and, unless told otherwise, its favourite mark; drops the songs that
  /// the server does not describe.
  static void SetExpansionData(Melodies& melodies, const std::set<std::string>& newIds = {},
                               bool marksFavorites = true);
};

}  // namespace KELMO_APP::Scene::Common
