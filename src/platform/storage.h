#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// The steps by which `Storage` changes the disk.
enum class FileOperation { Create, Write, Sync, Rename, Remove };

/// The app's place on the disk: its files directory and the picture gallery. Every failure is thrown as a
/// `std::system_error`.
class Storage {
 public:
  using FaultHook = std::function<void(FileOperation, const std::filesystem::path&)>;

  static Storage& Current();
  /// "kelmo" under `$XDG_DATA_HOME`.
  static std::filesystem::path DefaultDataDirectory();

  /// Makes "files" and "gallery" under `dataDirectory` and checks that they can be written to. Until this has been
  /// called there is no storage, so a test cannot reach a player's data by accident.
  void Open(const std::filesystem::path& dataDirectory);

  std::filesystem::path FilesDirectory() const;
  std::filesystem::path GalleryDirectory() const;
  std::int64_t AvailableBytes() const;

  std::vector<std::uint8_t> Read(const std::filesystem::path& file) const;
  /// Whatever happens meanwhile, the file holds either all of its old bytes or all of the new.
  void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const;
  /// Removes a file, or a folder with all that is in it. False when there was none.
  bool Remove(const std::filesystem::path& path) const;
  /// Any folders in `fileName` are ignored.
  void SaveToGallery(const std::string& fileName, std::span<const std::uint8_t> picture) const;

  /// Pretends that this much space is left.
  void SetAvailableBytes(std::optional<std::int64_t> bytes) { _availableBytes = bytes; }
  /// The hook runs before each operation, and makes it fail by throwing.
  void SetFaultHook(FaultHook hook) { _faultHook = std::move(hook); }

 private:
  const std::filesystem::path& Root() const;
  void Before(FileOperation operation, const std::filesystem::path& path) const;
  void WriteAndSync(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const;

  std::filesystem::path _root;
  std::optional<std::int64_t> _availableBytes;
  FaultHook _faultHook;
};

}  // namespace platform
