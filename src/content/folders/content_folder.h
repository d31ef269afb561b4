#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// A folder of archives. It has one temporary file, so it takes one transfer at a time.
class ContentFolder {
 public:
  /// Reserves the temporary file for as long as it is held.
  using Claim = std::shared_ptr<const void>;

  explicit ContentFolder(std::filesystem::path path) : _path(std::move(path)) {}

  bool Exists() const { return std::filesystem::is_directory(_path); }
  /// The names of the ".cpk" files, sorted, without that of a transfer under way. None when the folder is missing.
  std::vector<std::string> ArchiveNames() const;

  std::filesystem::path TemporaryFile() const;
  bool IsReceiving() const;
  /// Empty while another transfer is under way.
  Claim TryClaim() const;
  /// Deletes what a failed transfer left behind, but never the file of one under way.
  void DeleteTemporaryFile() const;

 private:
  std::filesystem::path _path;
};

/// Whether the file exists and is that long.
bool HasFileSize(const std::filesystem::path& file, std::int64_t size);

/// Does nothing when there is no such file.
void DeleteFile(const std::filesystem::path& file);

}  // namespace KELMO_APP::Environment
