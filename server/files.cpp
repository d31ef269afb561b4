/*
 * Reads a whole file as raw bytes, and gives nothing when its size cannot be found or the read
 * falls short.
 */
#include "server/files.h"

#include <fstream>

namespace server {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace server
