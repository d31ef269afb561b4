/*
 * Keeps the app's files under one root folder and replaces them atomically. `Open` sets the root,
 * and the directory getters throw until it has. `Write` fills and syncs a draft beside the target,
 * renames it over the target and then syncs the folder; that order is what keeps the old bytes
 * whole until the new ones are on the disk. `Before` calls the fault hook ahead of each step, so a
 * test can break the sequence at a chosen point.
 */
#include "platform/storage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/core/app.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void Require(bool succeeded, const char* verb, const fs::path& path) {
  // Saved first, because building the message may itself change `errno`.
  const int error = errno;
  if (!succeeded) throw std::system_error(error, std::generic_category(), verb + (" " + path.string()));
}

File OpenFile(const fs::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), std::fclose);
  Require(file != nullptr, "cannot open", path);
  return file;
}

/// Makes a rename last through a power cut. The new file is in place either way, so a failure here is not reported.
void SyncDirectory(const fs::path& directory) {
  // Opened only to get a descriptor for `fsync`; the entries are not read.
  const File entries(std::fopen(directory.c_str(), "re"), std::fclose);
  if (entries) fsync(fileno(entries.get()));
}

}  // namespace

Storage& Storage::Current() { return engine::App::Get<Storage>(); }

fs::path Storage::DefaultDataDirectory() {
  // An empty variable counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "kelmo";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/kelmo";
}

void Storage::Open(const fs::path& dataDirectory) {
  for (const char* name : {"files", "gallery"}) {
    const fs::path folder = dataDirectory / name;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create " + folder.string());
    // Creating a folder that already exists succeeds even if it is read-only, so write access is
    // tested separately.
    Require(access(folder.c_str(), W_OK) == 0, "cannot write to", folder);
  }
  // Assigned last, so a failed `Open` leaves the former root in force. The canonical path is
  // absolute and survives a change of working directory.
  _root = fs::canonical(dataDirectory);
}

fs::path Storage::FilesDirectory() const { return Root() / "files"; }

fs::path Storage::GalleryDirectory() const { return Root() / "gallery"; }

std::int64_t Storage::AvailableBytes() const {
  return _availableBytes ? *_availableBytes : static_cast<std::int64_t>(fs::space(FilesDirectory()).available);
}

std::vector<std::uint8_t> Storage::Read(const fs::path& file) const {
  const File input = OpenFile(file, "rbe");
  std::vector<std::uint8_t> bytes(fs::file_size(file));
  // The whole file is read as one item, so the result is 1 only if every byte came. An empty file
  // is let through first, since `fread` returns 0 for a size of 0.
  Require(bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, input.get()) == 1, "cannot read", file);
  return bytes;
}

void Storage::Write(const fs::path& file, std::span<const std::uint8_t> bytes) const {
  // The draft shares the target's folder, because a rename cannot cross file systems.
  const fs::path draft = file.string() + ".tmp";
  try {
    WriteAndSync(draft, bytes);
    Before(FileOperation::Rename, file);
    fs::rename(draft, file);
  } catch (...) {
    // A failed clean-up must not replace the exception that is on its way to the caller.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  SyncDirectory(file.parent_path());
}

bool Storage::Remove(const fs::path& path) const {
  if (!fs::exists(path)) return false;
  Before(FileOperation::Remove, path);
  return fs::remove_all(path) > 0;
}

void Storage::SaveToGallery(const std::string& fileName, std::span<const std::uint8_t> picture) const {
  Write(GalleryDirectory() / fs::path(fileName).filename(), picture);
}

const fs::path& Storage::Root() const {
  if (_root.empty()) throw std::system_error(std::make_error_code(std::errc::no_such_device), "no data folder is open");
  return _root;
}

void Storage::Before(FileOperation operation, const fs::path& path) const {
  if (_faultHook) _faultHook(operation, path);
}

void Storage::WriteAndSync(const fs::path& file, std::span<const std::uint8_t> bytes) const {
  Before(FileOperation::Create, file);
  const File output = OpenFile(file, "wbe");
  Before(FileOperation::Write, file);
  Require(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, output.get()) == 1, "cannot write", file);
  Before(FileOperation::Sync, file);
  // `fflush` moves the bytes from the C library's buffer to the system, and `fsync` from there to
  // the disk; the other way round, buffered bytes would miss the sync.
  Require(std::fflush(output.get()) == 0 && fsync(fileno(output.get())) == 0, "cannot write", file);
}

}  // namespace platform
