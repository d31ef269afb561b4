#pragma once

#include <optional>

#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The title that the server has sent for that song, if any.
std::optional<std::string> ServerTitleOf(const std::string& melodyId);
/// The title that a play shows: the server's, or the song's own until the server has sent one.
std::string MainTitleOf(const KelmoMelodyAttribute& melody);

}  // namespace KELMO_APP::Scene::MelodyPlay
