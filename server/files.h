#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace server {

/// Nothing unless `path` is a readable regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Reads a JSON file and gives what `convert` makes of it. Any failure names the file.
auto ReadJson(const std::filesystem::path& path, auto convert) {
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error(path.string() + ": cannot be read");
  try {
    return convert(nlohmann::json::parse(*text));
  } catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

}  // namespace server
