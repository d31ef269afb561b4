/*
 * Reads, writes, lists, hashes and zips files for the packer. Failures to read, write or zip are
 * mostly turned into a SourceError that names the file. Listing and zipping take care that equal
 * input gives equal output, whatever the order of a directory or the time of day.
 */
#include "pack/frame/files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <random>

#include "pack/frame/tools.h"

namespace pack {

SourceError::SourceError(const fs::path& file, int line, std::string_view message)
    : runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                             : fmt::format("{}: {}", file.string(), message)) {}

std::string ReadText(const fs::path& file) {
  std::error_code error;
  // The overload with an error code does not throw, so a missing file is reported as a SourceError
  // too.
  const auto size = fs::file_size(file, error);
  if (error) throw SourceError(file, 0, error.message());
  std::string text(size, '\0');
  // read fails if it gets fewer bytes than asked for, so a file that shrank in the meantime is
  // reported as well.
  if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw SourceError(file, 0, "cannot be read");
  }
  return text;
}

Bytes ReadBytes(const fs::path& file) { return ToBytes(ReadText(file)); }

void WriteFile(const fs::path& file, std::string_view contents) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The draft lies next to its target, since a rename works only within one file system. The
  // random part keeps simultaneous writers from sharing a draft.
  const fs::path draft = fmt::format("{}.{:08x}.tmp", file.string(), std::random_device()());
  // Without the flush, an error in writing the buffered rest would go unnoticed and the rename
  // would put a cut-off file in place.
  if (!std::ofstream(draft, std::ios::binary).write(contents.data(), std::ssize(contents)).flush()) {
    fs::remove(draft);
    throw SourceError(file, 0, "cannot be written");
  }
  fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directories are read in no fixed order.
  std::ranges::sort(files, {}, &fs::path::native);
  return files;
}

std::string Digest(std::string_view data) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
  // The format applies to each of the 32 bytes, which gives 64 digits; without the 02, a byte
  // below 16 would lose its leading zero.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

namespace {

bool AddEntry(zip_t* archive, const std::string& name, const Bytes& bytes) {
  // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the bytes
  // must live until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // libzip takes over the source only when the entry is added, so after a failure it must be
    // freed here.
    zip_source_free(source);
    return false;
  }
  // A DOS date keeps the day in the lowest 5 bits, the month in the next 4 and the years since
  // 1980 above: 1 << 5 | 1 = 0x21. The current time would make each archive differ.
  constexpr zip_uint16_t FirstOfJanuary1980 = 0x21;
  const bool compressible = name.ends_with(".json") || name.ends_with(".txt");
  return zip_file_set_dostime(archive, index, 0, FirstOfJanuary1980, 0) == 0 &&
         zip_set_file_compression(archive, index, compressible ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
}

}  // namespace

Bytes Zip(const Files& files) {
  const Scratch scratch;
  const fs::path path = scratch / "archive.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  if (!archive) throw SourceError(path, 0, "cannot be written");
  const bool added = std::ranges::all_of(files, [&](const auto& f) { return AddEntry(archive, f.first, f.second); });
  // A failed zip_close leaves the archive open, so both failures end in zip_discard.
  if (!added || zip_close(archive) != 0) {
    // The message is copied first because zip_discard frees the archive that owns it.
    const std::string message = zip_strerror(archive);
    zip_discard(archive);
    throw SourceError(path, 0, message);
  }
  return ReadBytes(path);
}

}  // namespace pack
