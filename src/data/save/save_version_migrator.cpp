/*
 * Applies the one change that belongs to a save version; `SaveData` calls it for each missing
 * version in rising order.
 */
#include "data/save/save_version_migrator.h"

#include "content/cache/initial_melody_cache.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Environment {

void SaveVersionMigrator::VersionUp(std::uint32_t version) {
  switch (version) {
    // Nothing to change, but the cases must stay, because `default` throws.
    case 1:
    case 2:
    case 3:
    case 4:
      break;
    case 5:
      UserInformation::PackMelodyProperty().CategoryDiscrimination();
      break;
    case 6:
      UserInformation::Property()._haveFinishedTutorial = true;
      break;
    case 7:
      InitialMelodyCache::DeleteTextures();
      break;
    default:
      throw std::invalid_argument("無効なセーブバージョンが指定されました");
  }
}

}  // namespace KELMO_APP::Environment
