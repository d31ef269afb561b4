#pragma once

#include "framework/namespaces.h"
#include "network/api/melody/melody_entries.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Keeps the stored catalogue up to date from the server's answers, and removes the songs that it withdraws.
struct SubscriptionMelodiesCached {
  /// Merges an answer that holds only what has changed.
  static void UpdateCache(const MelodyListDownloadEntry& answer);
  /// Takes an answer that holds the whole catalogue.
  static void UpdateAllCache(const MelodyListDownloadEntry& answer);
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
