#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/song/prize_type.h"

namespace KELMO_APP::Common::CPK {

/// Which prizes are on the device: every archive in a type's folder is one.
struct KelmoPossessionsPrizeLoader {
  static bool IsExistDownloadContentDirectory(PrizeType type);
  static bool IsPossessionPrize(PrizeType type, const std::string& id);
  static std::vector<std::string> GetAllPossessionPrizeIds(PrizeType type);
};

struct KelmoPrizeConstant {
  /// By `PrizeType`.
  static constexpr std::array PrizeTitles{"", "壁紙", "音色", "楽曲", "ケルモスキン", "テーマ", "きせかえ"};
  /// The types that come as prize archives.
  static constexpr std::array ArchiveTypes{PrizeType::Costume, PrizeType::Skin, PrizeType::Sound, PrizeType::Theme};

  static bool IsDownload(PrizeType type);
  /// Deletes what failed transfers left behind, for every type or for one.
  static void DeleteDownloadFile();
  static void DeleteDownloadFile(PrizeType type);
};

}  // namespace KELMO_APP::Common::CPK
