#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// An archive is missing or damaged, or lacks the entry asked for.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One entry of an archive, read a little at a time. It keeps the file open by itself, so it stays good after the
/// archive has been closed, replaced or deleted, and it may be handed to another thread.
class ArchiveStream {
 public:
  virtual ~ArchiveStream() = default;

  /// Fills as much of `buffer` as it can and returns the count: 0 at the end. Throws `ArchiveError`.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
  /// Moves to a position from 0 to `Size()`; false, without moving, for any other.
  virtual bool Seek(std::int64_t position) = 0;
  virtual std::int64_t Position() const = 0;
  virtual std::int64_t Size() const = 0;
};

/// An open ".cpk", which is a ZIP file. Every call ends at once and throws `ArchiveError` when it fails.
class Archive {
 public:
  explicit Archive(const std::filesystem::path& path);
  ~Archive();

  bool Contains(const std::string& entry) const;
  std::vector<std::uint8_t> Read(const std::string& entry) const;
  /// Only an entry that was stored uncompressed can be streamed.
  std::unique_ptr<ArchiveStream> Open(const std::string& entry) const;

 private:
  struct Contents;
  std::unique_ptr<Contents> _contents;
};

}  // namespace engine
