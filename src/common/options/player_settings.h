#pragma once

#include "network/api/prize/prize_requests.h"

namespace KELMO_APP::Scene::Common {

/// A snapshot of the settings that a screen edits, so that it saves on leaving only when they changed.
class SaveUpdateCheckerBase {
 public:
  SaveUpdateCheckerBase();
  virtual ~SaveUpdateCheckerBase() = default;
  virtual bool IsUpdate() const = 0;
  /// Also saves when the record was written meanwhile, since that write may hold a setting the screen changed again
  /// later, back to its snapshot.
  void SaveIfUpdated() const;

 private:
  int _writeCount;
};

/// Steps that the screens which show the player's prizes have in common.
struct OwnedPrizes {
  /// Loads the prizes on the device, and unequips any that is not among them.
  static Task<> LoadAndUnequipMissing();
  /// Fetches the list of won prizes into the cache, and numbers the loaded prizes by it. False without an answer, when
  /// the stored numbers are used.
  static Task<bool> ConnectGetAllPrizeListAsync(OfflineStatus offline);
};

}  // namespace KELMO_APP::Scene::Common
