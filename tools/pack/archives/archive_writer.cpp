/*
 * Gathers what goes into an archive and draws the pictures for it. The key and IV come from the
 * "cipher" object of the settings; enciphered entries pass through AES before they join the plain
 * ones. Pictures are rendered once, on construction, and later only looked up by name.
 */
#include "pack/archives/archive_writer.h"

#include <nlohmann/json.hpp>

#include "data/cipher/primitives.h"
#include "pack/pictures/pictures.h"

namespace pack {

namespace cipher = KELMO_APP::Contents::Cipher;

ArchiveCipher ArchiveCipher::FromSettings(const fs::path& settings) {
  const nlohmann::json keys = nlohmann::json::parse(ReadText(settings)).at("cipher");
  return {keys.at("archive_key"), keys.at("archive_iv")};
}

void ArchiveWriter::AddEnciphered(const std::string& entry, const Bytes& bytes) {
  Add(entry, cipher::EncryptAes(cipher::FixedKey(_cipher.key), cipher::FixedIv(_cipher.iv), bytes));
}

FolderPictures::FolderPictures(fs::path folder, const fs::path& except) : _folder(std::move(folder)) {
  const PictureOptions options{.scale = 2};
  for (const fs::path& svg : FilesBelow(_folder)) {
    // FilesBelow also descends into subfolders, so the parent check drops what lies deeper.
    if (svg.extension() != ".svg" || svg.parent_path() != _folder || svg.filename() == except) continue;
    Files drawn = IsSheet(svg) ? RenderSheetPictures(svg, options) : Files{{svg.stem(), RenderSvg(svg, options)}};
    // merge moves only names that are not taken yet, so anything left in `drawn` is a duplicate.
    _pictures.merge(drawn);
    if (!drawn.empty()) throw SourceError(svg, 0, fmt::format("there already is a picture {}", drawn.begin()->first));
  }
}

const Bytes& FolderPictures::Get(const std::string& name) const {
  if (!_pictures.contains(name)) throw SourceError(_folder, 0, fmt::format("there is no picture {}", name));
  return _pictures.at(name);
}

}  // namespace pack
