#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

/// Files in memory, by relative path.
using Files = std::map<std::string, Bytes>;

/// A mistake in a source file, worded "file:line: message". Line 0 stands for the file as a whole.
class SourceError : public std::runtime_error {
 public:
  SourceError(const fs::path& file, int line, std::string_view message);
};

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string_view AsText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ReadText(const fs::path& file);
Bytes ReadBytes(const fs::path& file);

/// Writes a file and the folders above it. A reader sees the old contents or the new, never a part.
void WriteFile(const fs::path& file, std::string_view contents);

/// Every file below a folder, sorted; none if there is no such folder.
std::vector<fs::path> FilesBelow(const fs::path& folder);

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view data);

/// A ZIP archive of the files. The same files always give the same bytes.
Bytes Zip(const Files& files);

}  // namespace pack
