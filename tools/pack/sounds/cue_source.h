#pragma once

#include "pack/sounds/cue_sheet.h"

namespace pack {

/// Makes the sounds of a ".cues" file, as docs/sounds.md describes it.
std::vector<Cue> RenderCues(const fs::path& source);

/// A ".cues" file as an ".acb" file.
inline Bytes CompileCueSheet(const fs::path& source) { return BuildCueSheet(RenderCues(source)); }

}  // namespace pack
