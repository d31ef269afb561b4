#pragma once

#include "pack/archives/archive_writer.h"
#include "pack/frame/packer.h"

/// The songs, prizes and events that the server hands out; see docs/formats.md.
namespace pack {

/// What one source folder becomes: its files, by path in the output, and its entry in the manifest, as JSON.
struct Packed {
  Files files;
  std::string manifestEntry;
};

Packed PackSong(const fs::path& folder, const ArchiveCipher& cipher);
Packed PackPrize(const fs::path& folder, const ArchiveCipher& cipher);
Packed PackEvent(const fs::path& folder, const ArchiveCipher& cipher);

/// A job for each folder in "songs", "prizes" and "events" of `assets`.
std::vector<Job> ArchiveJobs(const fs::path& assets, const fs::path& settings);

/// Gathers what those jobs built in `output`, so it runs after them.
Job ManifestJob(const fs::path& assets, const fs::path& output);

}  // namespace pack
