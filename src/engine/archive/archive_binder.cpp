/*
 * Opens an archive on a frame after the request, and reads whole entries from whichever archive is
 * bound when the read runs.
 */
#include "engine/archive/archive_binder.h"

namespace engine {

Task<> ArchiveBinder::Bind(std::filesystem::path path) {
  co_await NextFrame();
  _archive = std::make_unique<Archive>(path);
}

Task<Bytes> ArchiveBinder::Load(std::string entry) {
  co_await NextFrame();
  co_return Contents().Read(entry);
}

const Archive& ArchiveBinder::Contents() const {
  if (!_archive) throw ArchiveError("no archive is bound");
  return *_archive;
}

}  // namespace engine
