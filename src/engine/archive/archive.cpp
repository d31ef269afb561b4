/*
 * Reads entries from zip archives through libzip. One `File` holds the descriptor, and each `Zip`
 * on it answers libzip's requests with a position of its own. `Archive::Read` takes a whole entry
 * into memory and has its checksum tested, while `Archive::Open` gives a seekable stream over an
 * entry stored without compression. A stream shares the `File` but not the `Zip`, so it can
 * outlive the archive. Failures are thrown as `ArchiveError`, with the file name in front.
 */
#include "engine/archive/archive.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// A damaged directory must not be able to ask for all the memory there is.
constexpr zip_uint64_t MaxWholeEntrySize = 256 << 20;

/// An open file that any number of readers share, each with its own position.
class File {
 public:
  explicit File(const std::filesystem::path& path) : _name(path.filename().string()) {
    _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_descriptor < 0) Fail(std::strerror(errno));
    struct stat status{};
    // If this fails, the size stays zero, and `Zip` turns the file down as empty.
    if (::fstat(_descriptor, &status) == 0) _size = status.st_size;
  }
  // A copy would close the same descriptor twice.
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { ::close(_descriptor); }

  zip_uint64_t Size() const { return _size; }
  ssize_t ReadAt(zip_uint64_t position, void* buffer, std::size_t count) const {
    // `pread` leaves the descriptor's own offset alone, which is what lets readers share it. It
    // may give fewer bytes than asked for, 0 at the end and -1 on an error.
    return ::pread(_descriptor, buffer, count, static_cast<off_t>(position));
  }
  [[noreturn]] void Fail(std::string_view reason) const { throw ArchiveError(fmt::format("{}: {}", _name, reason)); }

 private:
  std::string _name;
  int _descriptor = -1;
  zip_uint64_t _size = 0;
};

struct CloseEntry {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryHandle = std::unique_ptr<zip_file_t, CloseEntry>;

/// libzip's view of a shared file. A libzip handle serves one thread, so every stream has a view of its own.
class Zip {
 public:
  explicit Zip(std::shared_ptr<const File> file) : _file(std::move(file)) {
    if (_file->Size() == 0) _file->Fail("the file is empty");
    zip_error_t error;
    zip_error_init(&error);
    // libzip keeps `this` for its callbacks, so a `Zip` must stay at its address; the deleted copy
    // operations also rule out moves.
    zip_source_t* source = zip_source_function_create(&Zip::Serve, this, &error);
    _zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (_zip) return;
    // Copied before `zip_error_fini` frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    // libzip takes over the source only when opening succeeds, so after a failure it is still ours
    // to free.
    zip_source_free(source);
    _file->Fail(reason);
  }
  Zip(const Zip&) = delete;
  Zip& operator=(const Zip&) = delete;
  // Closes without writing anything. `_file` is destroyed after this body, so callbacks made
  // during it still find the file.
  ~Zip() { zip_discard(_zip); }

  const std::shared_ptr<const File>& Source() const { return _file; }
  bool Contains(const std::string& entry) const { return zip_name_locate(_zip, entry.c_str(), 0) >= 0; }

  zip_stat_t Describe(const std::string& entry) const {
    zip_stat_t status;
    if (zip_stat(_zip, entry.c_str(), 0, &status) != 0) Fail(entry, zip_strerror(_zip));
    return status;
  }

  EntryHandle OpenEntry(const std::string& entry) const {
    EntryHandle handle(zip_fopen(_zip, entry.c_str(), 0));
    if (!handle) Fail(entry, zip_strerror(_zip));
    return handle;
  }

  [[noreturn]] void Fail(const std::string& entry, std::string_view reason) const {
    _file->Fail(fmt::format("{}: {}", entry, reason));
  }

 private:
  // Runs when libzip wants something of the source. A negative result means failure, and libzip
  // then fetches the details with `ZIP_SOURCE_ERROR`, so `_error` has to be set first.
  static zip_int64_t Serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& zip = *static_cast<Zip*>(self);
    switch (command) {
      case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
      case ZIP_SOURCE_OPEN:
        zip._position = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        const ssize_t count = zip._file->ReadAt(zip._position, data, length);
        if (count < 0) zip_error_set(&zip._error, ZIP_ER_READ, errno);
        if (count > 0) zip._position += count;
        return count;
      }
      case ZIP_SOURCE_SEEK: {
        const zip_int64_t position =
            zip_source_seek_compute_offset(zip._position, zip._file->Size(), data, length, &zip._error);
        if (position < 0) return -1;
        zip._position = position;
        return 0;
      }
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(zip._position);
      case ZIP_SOURCE_STAT: {
        auto* status = static_cast<zip_stat_t*>(data);
        zip_stat_init(status);
        status->size = zip._file->Size();
        status->valid |= ZIP_STAT_SIZE;
        return sizeof *status;
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&zip._error, data, length);
      default:
        // Closing and freeing end up here: there is nothing to release, since the `Zip` owns the
        // state.
        return 0;
    }
  }

  std::shared_ptr<const File> _file;
  zip_uint64_t _position = 0;
  zip_error_t _error{};
  zip_t* _zip = nullptr;
};

class StoredEntryStream final : public ArchiveStream {
 public:
  StoredEntryStream(std::shared_ptr<const File> file, std::string entry)
      : _zip(std::move(file)), _entry(std::move(entry)) {
    const zip_stat_t status = _zip.Describe(_entry);
    if (status.comp_method != ZIP_CM_STORE) _zip.Fail(_entry, "a compressed entry cannot be streamed");
    // Stored bytes cannot outnumber the file's own. This also keeps the size within the signed
    // range for the cast below.
    if (status.size > _zip.Source()->Size()) _zip.Fail(_entry, "the entry is longer than the archive");
    _size = static_cast<std::int64_t>(status.size);
    _handle = _zip.OpenEntry(_entry);
  }

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    // libzip refuses to seek once it has reported the end, so it is never asked for more than there is.
    const auto wanted = std::min<zip_uint64_t>(buffer.size(), _size - _position);
    if (wanted == 0) return 0;
    const zip_int64_t count = zip_fread(_handle.get(), buffer.data(), wanted);
    if (count < 0) _zip.Fail(_entry, zip_file_strerror(_handle.get()));
    _position += count;
    return count;
  }

  bool Seek(std::int64_t position) override {
    // The end itself is a valid target, after which `Read` gives 0. A refused position leaves
    // `_position` unchanged.
    if (position < 0 || position > _size || zip_fseek(_handle.get(), position, SEEK_SET) != 0) return false;
    _position = position;
    return true;
  }

  std::int64_t Position() const override { return _position; }
  std::int64_t Size() const override { return _size; }

 private:
  Zip _zip;
  std::string _entry;
  // Declared after `_zip` so that it is destroyed first: an entry must be closed before its
  // archive is discarded.
  EntryHandle _handle;
  std::int64_t _size = 0;
  std::int64_t _position = 0;
};

}  // namespace

struct Archive::Contents : Zip {
  using Zip::Zip;
};

Archive::Archive(const std::filesystem::path& path)
    : _contents(std::make_unique<Contents>(std::make_shared<const File>(path))) {}

// Defined here because `unique_ptr` needs the full `Contents` to delete it.
Archive::~Archive() = default;

bool Archive::Contains(const std::string& entry) const { return _contents->Contains(entry); }

std::vector<std::uint8_t> Archive::Read(const std::string& entry) const {
  const zip_uint64_t size = _contents->Describe(entry).size;
  // Tested before the buffer is allocated, since the size is only what the directory claims.
  if (size > MaxWholeEntrySize) _contents->Fail(entry, "the entry is too large");
  const EntryHandle handle = _contents->OpenEntry(entry);

  // Reading past the end is what makes libzip test the checksum.
  std::vector<std::uint8_t> bytes(size + 1);
  zip_uint64_t total = 0;
  // For an entry of 10 bytes the buffer has 11: one read may give all 10, and the next gives 0
  // once the checksum has been tested. An entry longer than declared fills the spare byte, and the
  // total no longer matches.
  while (const zip_int64_t count = zip_fread(handle.get(), bytes.data() + total, bytes.size() - total)) {
    if (count < 0) _contents->Fail(entry, zip_file_strerror(handle.get()));
    total += count;
  }
  if (total != size || zip_error_code_zip(zip_file_get_error(handle.get())) != ZIP_ER_OK) {
    _contents->Fail(entry, "the entry is damaged");
  }
  bytes.pop_back();
  return bytes;
}

std::unique_ptr<ArchiveStream> Archive::Open(const std::string& entry) const {
  // Opens the directory again on the same descriptor, so the stream reads the same file even if
  // the path has since been replaced.
  return std::make_unique<StoredEntryStream>(_contents->Source(), entry);
}

}  // namespace engine
