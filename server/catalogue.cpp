/*
 * Loads the lists of songs, prizes and events from a manifest and answers questions about the
 * files beside it. The constructor fills the lists through the `from_json` functions, and the
 * other methods take paths relative to the same folder. With no manifest the lists stay empty.
 */
#include "server/catalogue.h"

#include <algorithm>
#include <chrono>

#include "server/files.h"

namespace server {

// The JSON library finds this by its name and argument types. Fields read with `at` must be
// present, or it throws; those read with `value` fall back to the default given.
void from_json(const nlohmann::json& json, Song& song) {
  song = {.id = json.at("id"),
          .role = json.at("role"),
          .title = json.at("title"),
          .subtitle = json.value("subtitle", ""),
          .reading = json.at("reading"),
          .genre = json.at("genre"),
          .released = json.value("released", 0),
          .isNew = json.value("new", false),
          .hasRights = json.value("rights", false),
          .stars = json.at("stars"),
          .branches = json.at("branches"),
          .file = json.at("file"),
          .audition = json.value("audition", "")};
}

void from_json(const nlohmann::json& json, Prize& prize) {
  prize = {.id = json.at("id"),
           .type = json.at("type"),
           .name = json.at("name"),
           .icon = json.at("icon"),
           .song = json.value("song", "")};
  // A prize has either one picture for each size, filed under that size, or a single file, which
  // becomes the only entry.
  if (json.contains("sizes")) {
    for (const auto& [size, picture] : json.at("sizes").items()) prize.files[size] = picture.at("file");
  } else {
    prize.files[""] = json.at("file");
  }
}

void from_json(const nlohmann::json& json, EventArchive& archive) { archive = {json.at("id"), json.at("file")}; }

Catalogue::Catalogue(std::filesystem::path folder) : _folder(std::move(folder)) {
  const auto manifest = _folder / "manifest.json";
  if (!std::filesystem::exists(manifest)) return;
  ReadJson(manifest, [this](const nlohmann::json& json) {
    json.at("songs").get_to(songs);
    json.at("prizes").get_to(prizes);
    json.at("events").get_to(events);
  });
}

std::optional<std::string> Catalogue::Read(const std::string& path) const {
  // Drops a leading slash; joined with an absolute path, `_folder` would be replaced by it.
  const std::filesystem::path relative = std::filesystem::path(path).relative_path();
  // Refuses `..` only as a whole component, so a name like `a..b` passes. A zero byte would end
  // the name early once it reached the system.
  if (path.find('\0') != std::string::npos || std::count(relative.begin(), relative.end(), "..") > 0) {
    return std::nullopt;
  }
  return ReadFile(_folder / relative);
}

// Gives 0 for a file that cannot be read as well as for an empty one, instead of throwing.
int64_t Catalogue::SizeOf(const std::string& path) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(_folder / path, error);
  return error ? 0 : static_cast<int64_t>(size);
}

// Two writes within the same minute give the same version, and a missing file gives 0. For
// example, 1,700,000,000 seconds become 28,333,333.
int64_t Catalogue::VersionOf(const std::string& path) const {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(_folder / path, error);
  if (error) return 0;
  // In minutes, so that it fits the game's 32 bits.
  return std::chrono::floor<std::chrono::minutes>(std::chrono::file_clock::to_sys(written)).time_since_epoch().count();
}

}  // namespace server
