#pragma once

#include "pack/frame/files.h"

namespace pack {

/// One named sound of a cue sheet.
struct Cue {
  std::string name;
  Bytes ogg;
  bool loop = false;
};

/// The ".acb" file that holds the cues. It needs no ".awb" beside it.
Bytes BuildCueSheet(const std::vector<Cue>& cues);

}  // namespace pack
