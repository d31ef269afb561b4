#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Song {
  std::string id;
  std::string role;
  std::string title;
  std::string subtitle;
  std::string reading;
  int genre = 0;
  int released = 0;
  bool isNew = false;
  bool hasRights = false;
  std::vector<int> stars;
  std::vector<bool> branches;
  std::string file;
  std::string audition;

  bool IsInCatalogue() const { return role == "catalogue" || role == "recommended"; }
};

struct Prize {
  int id = 0;
  int type = 0;
  std::string name;
  std::string icon;
  std::string song;                          ///< Empty unless the prize is a song.
  std::map<std::string, std::string> files;  ///< A wallpaper's by size; any other prize's under "".
};

struct EventArchive {
  std::string id;
  std::string file;
};

/// What the packer has built: the files that the server hands out, and the manifest that describes them.
class Catalogue {
 public:
  /// A folder without a manifest holds no songs, prizes or event archives.
  explicit Catalogue(std::filesystem::path folder);

  /// The bytes of a file below the folder; nothing when there is none or `path` tries to leave the folder.
  std::optional<std::string> Read(const std::string& path) const;
  /// Measured on every call: the game deletes a song whose length differs from the one announced.
  int64_t SizeOf(const std::string& path) const;
  /// A number that rises when the file is rebuilt.
  int64_t VersionOf(const std::string& path) const;

  std::vector<Song> songs;
  std::vector<Prize> prizes;
  std::vector<EventArchive> events;

 private:
  std::filesystem::path _folder;
};

}  // namespace server
