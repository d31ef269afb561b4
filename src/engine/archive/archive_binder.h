#pragma once

#include <memory>
#include <string>

#include "engine/archive/archive.h"
#include "engine/core/resources.h"

namespace engine {

/// Mounts one archive at a time, until it is destroyed. Its tasks end on a later frame and throw `ArchiveError`.
class ArchiveBinder : public Object {
 public:
  /// A bind that fails leaves the earlier one in place.
  Task<> Bind(std::filesystem::path path);
  Task<Bytes> Load(std::string entry);

  bool IsBound() const { return _archive != nullptr; }
  const Archive& Contents() const;

 private:
  std::unique_ptr<Archive> _archive;
};

}  // namespace engine
