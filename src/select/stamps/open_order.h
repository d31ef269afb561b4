#pragma once

namespace KELMO_APP::Scene::StampMelodyListV6 {

/// What the list of reward songs is opened for; its scene parameter.
enum class OpenOrder { Download, AuditionOnly };

}  // namespace KELMO_APP::Scene::StampMelodyListV6
