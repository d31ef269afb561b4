#pragma once

#include <set>
#include <string>
#include <vector>

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// Which songs are on the device, sorted by id: every archive in the song folder is one.
struct KelmoPossessionsCPKLoader {
  static bool IsExistDownloadContentDirectory();
  static std::vector<std::string> GetAllPossessionMelodyIds(bool isIncludingTimingAdjustment);
  /// Those that are stamp-card rewards.
  static std::vector<std::string> GetStampPossessionMelodyIds();
  /// Those downloaded from the catalogue. Without the flag, so is a reward that was owned before its card gave it.
  static std::vector<std::string> GetSubscriptionPossessionMelodyIds(bool isIncludingAllStamp = true);

  /// The stamp-card rewards, on the device or not; without the flag, only those not owned before.
  static std::set<std::string> GetStampMelodyIdHash(bool isIncludingAllStamp);
  /// The owned songs, on the device or not, but for event songs that also came from the catalogue.
  static std::set<std::string> GetPackMelodyIdHash();
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
