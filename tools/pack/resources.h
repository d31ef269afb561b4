#pragma once

#include "pack/frame/packer.h"

namespace pack {

/// The jobs that mirror a source folder at `target` in the output: SVG files become pictures at `scale` pixels to a
/// unit, ".cues" files and their scores become cue sheets, and other files are copied.
std::vector<Job> FolderJobs(const fs::path& folder, const fs::path& target, double scale);

}  // namespace pack
