#pragma once

#include "pack/frame/packer.h"

namespace pack {

/// One job for each line of the folder's parts.txt: the built-in stage parts and the result banner. Each makes a
/// "Vimlo" record and a "Sprites" atlas in its own folder below `target`.
std::vector<Job> StagePartJobs(const fs::path& folder, const fs::path& target);

}  // namespace pack
