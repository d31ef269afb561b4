#pragma once

#include "framework/scene/root_manager.h"

namespace KELMO_APP {

/// For a routine whose request has failed: ends it silently when the player has chosen to leave for the title, where
/// its own report of the failure would follow them.
inline void CancelIfLeavingForTitle() {
  if (RootManager::Instance().IsProcessErrorHandling()) throw Cancelled();
}

}  // namespace KELMO_APP
