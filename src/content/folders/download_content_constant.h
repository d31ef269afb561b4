#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/song/prize_type.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// Where downloaded content lies.
///
/// Names come from the server, so a builder gives the empty path for anything but a plain file name. No file has that
/// path: such a name counts as absent, deleting it does nothing, and its download fails.
struct DownloadContentConstant {
  static constexpr char DefaultCostumePath[] = "MelodyItems/costume_default";
  static constexpr char CPKFileExtension[] = ".cpk";
  /// The name under which a transfer is written, in whichever folder it goes to, until it is complete.
  static constexpr char TemporaryName[] = "__download__";

  static std::filesystem::path DownloadContentPath();
  static std::filesystem::path PrizePath();
  static std::filesystem::path EventPath();
  static std::filesystem::path GetDownloadPrizeDirectoryPath(PrizeType type);

  static std::filesystem::path GetDownloadContentPath(std::string_view name);
  static std::filesystem::path GetDownloadNormalPrizePath(PrizeType type, std::string_view name);
  static std::filesystem::path GetDownloadWallpaperPath(std::string_view name);
  static std::filesystem::path GetDownloadPrizePath(PrizeType type, std::string_view name);
  static std::filesystem::path GetDownloadEventPath(std::string_view name);
};

}  // namespace KELMO_APP::Environment
