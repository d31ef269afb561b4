/*
 * Packs the pictures of an event folder into one archive. Every picture goes in enciphered, next
 * to a plain "TextureData.json" that sorts their names into lists by prefix. The manifest entry
 * gives the archive's path and size.
 */
#include <nlohmann/json.hpp>

#include "pack/archives/archives.h"

namespace pack {
namespace {

/// The lists of "TextureData.json", and how the names of their pictures begin.
constexpr std::pair<const char*, std::string_view> Lists[] = {{"selectBackground", "select_back_"},
                                                              {"selectFront", "select_front_"},
                                                              {"prizeBackground", "prize_back_"},
                                                              {"prizeFront", "prize_front_"},
                                                              {"prizeIcon", "icon_"}};

}  // namespace

Packed PackEvent(const fs::path& folder, const ArchiveCipher& cipher) {
  const FolderPictures pictures(folder);
  ArchiveWriter archive(cipher);
  for (const auto& [name, png] : pictures.All()) archive.AddPicture(name, png);

  nlohmann::ordered_json lists;
  for (const auto& [list, prefix] : Lists) {
    // A list without pictures is thus written as [] instead of null.
    lists[list] = nlohmann::ordered_json::array();
    for (const auto& [name, png] : pictures.All()) {
      // "icon_1" goes to "prizeIcon"; a picture with none of the prefixes is packed but not
      // listed. Names come in text order, so "icon_10" precedes "icon_2".
      if (name.starts_with(prefix)) lists[list].push_back(name);
    }
  }
  archive.Add("TextureData.json", ToBytes(lists.dump()));

  const std::string id = folder.filename();
  const std::string file = fmt::format("events/{}.cpk", id);
  const Bytes packed = archive.Finish();
  const nlohmann::ordered_json entry{{"id", id}, {"file", file}, {"size", packed.size()}};
  return {{{"server/" + file, packed}}, entry.dump()};
}

}  // namespace pack
