#pragma once

#include "content/song/kelmo_melody_attribute.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Scene::Common {

/// What the song lists take from the server.
struct ServerSongData {
  /// Brings the stored song data, and with it the favourites, up to date. Offline it changes nothing.
  static Task<> SetupExpansionDataAsync(bool isEnableLastUpdate = true);
  /// The little that the catalogue says of a song that is not on the device.
  static KelmoMelodyAttribute CatalogueRecord(const MelodyListDownloadPartsBase& entry);
};

}  // namespace KELMO_APP::Scene::Common
