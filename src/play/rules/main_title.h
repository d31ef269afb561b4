#pragma once

#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The title that a play and its result show: the server's, or the song's own until the server has sent one.
std::string MainTitleOf(const KelmoMelodyAttribute& melody);

}  // namespace KELMO_APP::Scene::MelodyPlay
