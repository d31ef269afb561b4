/*
 * Answers which prize archives lie on the device and clears failed transfers, by turning a prize
 * type into its ContentFolder.
 */
#include "content/prize/kelmo_possessions_prize_loader.h"

#include "content/folders/content_folder.h"
#include "content/folders/download_content_constant.h"

namespace KELMO_APP::Common::CPK {
namespace {

ContentFolder FolderOf(PrizeType type) {
  return ContentFolder(DownloadContentConstant::GetDownloadPrizeDirectoryPath(type));
}

}  // namespace

bool KelmoPossessionsPrizeLoader::IsExistDownloadContentDirectory(PrizeType type) { return FolderOf(type).Exists(); }

// Looks only for the file; PrizeCache::IsEnabledPrize also compares its size. An id that is no
// plain file name gives an empty path, and so false.
bool KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType type, const std::string& id) {
  return std::filesystem::is_regular_file(DownloadContentConstant::GetDownloadNormalPrizePath(type, id));
}

std::vector<std::string> KelmoPossessionsPrizeLoader::GetAllPossessionPrizeIds(PrizeType type) {
  return FolderOf(type).ArchiveNames();
}

bool KelmoPrizeConstant::IsDownload(PrizeType type) { return std::ranges::count(ArchiveTypes, type) > 0; }

void KelmoPrizeConstant::DeleteDownloadFile() {
  // Each of these types has its own folder, and so its own temporary file.
  for (const PrizeType type : ArchiveTypes) DeleteDownloadFile(type);
}

void KelmoPrizeConstant::DeleteDownloadFile(PrizeType type) { FolderOf(type).DeleteTemporaryFile(); }

}  // namespace KELMO_APP::Common::CPK
