/*
 * Builds the paths of downloaded archives and wallpapers under the storage's files directory. Each
 * file builder picks a folder and passes the name through FileIn, which checks it before adding
 * the extension.
 */
#include "content/folders/download_content_constant.h"

#include "platform/storage.h"

namespace KELMO_APP::Environment {
namespace {

namespace fs = std::filesystem;

// Indexed by the value of PrizeType. An empty entry stands for the prize folder itself, and a
// value past the end makes at() throw.
constexpr std::array<std::string_view, 7> PrizeTypeDirectory{"", "wallpaper", "sound", "", "skin", "theme", "costume"};

fs::path FilesDirectory() { return platform::Storage::Current().FilesDirectory(); }

// Separators and the two dot names are refused because they would point to another folder. The
// limit counts bytes, not characters.
bool IsPlainFileName(std::string_view name) {
  constexpr std::size_t maxLength = 200;
  // Taken as unsigned, or the bytes of UTF-8 text above 127 could be negative and count as control
  // characters.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name.size() <= maxLength && name != "." && name != ".." &&
         std::ranges::none_of(name, isForbidden);
}

// The name "a" in the event folder gives "Event/a.cpk"; "../a" has a slash and gives the empty
// path.
fs::path FileIn(const fs::path& folder, std::string_view name, std::string_view extension) {
  return IsPlainFileName(name) ? folder / fmt::format("{}{}", name, extension) : fs::path();
}

}  // namespace

fs::path DownloadContentConstant::DownloadContentPath() { return FilesDirectory() / "dlc"; }
fs::path DownloadContentConstant::PrizePath() { return FilesDirectory() / "prize"; }
fs::path DownloadContentConstant::EventPath() { return FilesDirectory() / "Event"; }

fs::path DownloadContentConstant::GetDownloadPrizeDirectoryPath(PrizeType type) {
  const std::string_view folder = PrizeTypeDirectory.at(static_cast<std::size_t>(type));
  return folder.empty() ? PrizePath() : PrizePath() / folder;
}

fs::path DownloadContentConstant::GetDownloadContentPath(std::string_view name) {
  return FileIn(DownloadContentPath(), name, CPKFileExtension);
}

fs::path DownloadContentConstant::GetDownloadNormalPrizePath(PrizeType type, std::string_view name) {
  return FileIn(GetDownloadPrizeDirectoryPath(type), name, CPKFileExtension);
}

fs::path DownloadContentConstant::GetDownloadWallpaperPath(std::string_view name) {
  return FileIn(GetDownloadPrizeDirectoryPath(PrizeType::Wallpaper), name, ".png");
}

fs::path DownloadContentConstant::GetDownloadPrizePath(PrizeType type, std::string_view name) {
  return type == PrizeType::Wallpaper ? GetDownloadWallpaperPath(name) : GetDownloadNormalPrizePath(type, name);
}

fs::path DownloadContentConstant::GetDownloadEventPath(std::string_view name) {
  return FileIn(EventPath(), name, CPKFileExtension);
}

}  // namespace KELMO_APP::Environment
