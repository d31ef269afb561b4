/*
 * Builds the small content folder that the server tests offer to players: songs, prizes, events
 * and pictures, with a manifest.json that describes them. MakeContent calls the two list builders,
 * which write their files as they go, and then saves the manifest. As every file written by
 * WriteFile contains its own path, a test can tell from a downloaded body which file was served.
 */
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "server/json.h"

namespace server {

/// Each made-up file holds its own path.
inline std::string WriteFile(const std::filesystem::path& folder, const std::string& path) {
  // An ofstream does not create folders, so the parents must exist first.
  std::filesystem::create_directories((folder / path).parent_path());
  std::ofstream(folder / path) << path;
  return path;
}

inline Json MakeSongs(const std::filesystem::path& folder) {
  const std::pair<std::string, std::string> roles[] = {
      {"yoiyami", "initial"}, {"neon", "recommended"}, {"hoshizora", "catalogue"},
      {"wataame", "stamp"},   {"tourou", "stamp"},     {"omikuji", "prize"},
      {"tsukimi", "event"},   {"kaguya", "event"},     {"gift", "pack"}};
  Json songs = Json::array();
  for (const auto& [id, role] : roles) {
    // All songs share these values; the fourth course has 7 stars and is the only one with a
    // branch.
    songs.push_back(Json::parse(R"({"title": "題", "reading": "だい", "genre": 4, "released": 20210717, "size": 1,
                          "stars": [2, 3, 5, 7], "branches": [false, false, false, true]})"));
    songs.back().update({{"id", id}, {"role", role}, {"file", WriteFile(folder, "songs/" + id + ".cpk")}});
    // An initial song has no audition, so asking for one is refused.
    if (role != "initial") songs.back()["audition"] = WriteFile(folder, "auditions/" + id + ".cpk");
  }
  return songs;
}

inline Json MakePrizes(const std::filesystem::path& folder) {
  Json prizes = Json::array();
  for (const auto& [id, type] :
       std::map<int, int>{{101, 6}, {102, 6}, {201, 4}, {301, 2}, {401, 5}, {501, 1}, {601, 3}}) {
    // The angle brackets in the name let a test see that web pages escape it.
    Json prize = {{"id", id},
                  {"type", type},
                  {"name", fmt::format("景品<{}>", id)},
                  {"icon", WriteFile(folder, fmt::format("pictures/prizes/{}.png", id))}};
    if (type == 1) {
      // 501 is the only prize of type 1, so its file name can be fixed.
      prize["sizes"]["960x854"]["file"] = WriteFile(folder, "prizes/501_960x854.png");
    } else if (type == 3) {
      // No file is written here, because MakeSongs already writes the one for omikuji.
      prize.update({{"song", "omikuji"}, {"file", "songs/omikuji.cpk"}});
    } else {
      prize["file"] = WriteFile(folder, fmt::format("prizes/{}.cpk", id));
    }
    prizes.push_back(prize);
  }
  return prizes;
}

/// Fills a folder with a small catalogue for a server to offer, so that a test does not depend on the shipped songs.
inline void MakeContent(const std::filesystem::path& folder) {
  Json manifest = {{"songs", MakeSongs(folder)}, {"prizes", MakePrizes(folder)}};
  for (const std::string id : {"tsukimi2", "yatai"}) {
    // The first push_back turns the missing events entry into an array.
    manifest["events"].push_back({{"id", id}, {"file", WriteFile(folder, "events/" + id + ".cpk")}});
  }
  std::ofstream(folder / "manifest.json") << manifest;

  // The target is made absolute because a relative one would be looked up from the link's own
  // folder.
  std::filesystem::create_directory_symlink(std::filesystem::absolute("assets/server/web"), folder / "web");
  for (const auto& source : std::filesystem::recursive_directory_iterator("assets/server/pictures")) {
    if (!source.is_regular_file()) continue;
    // Only the layout of the real pictures is kept: same relative path, .png ending, and the path
    // as content.
    WriteFile(folder, source.path().lexically_relative("assets/server").replace_extension(".png"));
  }
}

}  // namespace server
