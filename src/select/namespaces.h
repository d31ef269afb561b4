#pragma once

// The two song-list scenes share their records and their list machinery; this makes them visible to both.

#include "content/song/kelmo_melody_attribute.h"

// clang-format off
namespace KELMO_APP::Scene {

namespace Common::AuditionMelodySelect::Core {}
namespace Common::FilterMelodySelect {}
namespace Common::FilterMelodySelect::Contents::Scroll {}
namespace Common::OriginalMelodySelect::Contents::Item {}
namespace Common::OriginalMelodySelect::Contents::Scroll {}
namespace Common::OriginalMelodySelect::Core {}
namespace MelodySelectV6::Core {}

using namespace Common::AuditionMelodySelect::Core;
using namespace Common::FilterMelodySelect;
using namespace Common::FilterMelodySelect::Contents::Scroll;
using namespace Common::OriginalMelodySelect::Contents::Item;
using namespace Common::OriginalMelodySelect::Contents::Scroll;
using namespace Common::OriginalMelodySelect::Core;
using namespace MelodySelectV6::Core;

/// An entry of a song list. The lists, the pop-up and the song table share it, and change it in place.
using MelodyRecord = std::shared_ptr<KelmoMelodyCore::KelmoMelodyAttribute>;
using MelodyList = std::vector<MelodyRecord>;

}  // namespace KELMO_APP::Scene
// clang-format on
