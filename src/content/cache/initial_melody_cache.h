#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/cache/cache_parts.h"
#include "framework/namespaces.h"
#include "network/api/melody/melody_entries.h"

namespace KELMO_APP::Network::API::Core {
enum class OfflineStatus;
}

namespace KELMO_APP::Environment::Cache {

/// The server's list of the songs that every player may have, and of those that it has withdrawn. A withdrawn song is
/// deleted from the device unless it is on the ignore list, which holds the songs that the player came by otherwise.
class InitialMelodyCache : public CacheBase {
 public:
  bool HasCache() const { return !_initialMelodyPacks.empty(); }
  bool HasLastResponseDate() const { return !_lastResponseDate.empty(); }
  const std::string& LastResponseDate() const { return _lastResponseDate; }

  const std::vector<InitialMelodyPack>& InitialMelodyPacks() const { return _initialMelodyPacks; }
  /// Until the server has answered, those of the older app.
  std::vector<std::string> InitialMelodyIds() const;
  bool IsInitialMelodyId(const std::string& melodyId) const { return GetInitialMelodyAttribute(melodyId) != nullptr; }
  /// Null for any other song. Good until the next answer is applied.
  const InitialMelodyPack* GetInitialMelodyAttribute(const std::string& melodyId) const;

  /// Asks the server and applies its answer to the cache. The file is left for the caller to save.
  static Task<> DownloadInitialMelody(OfflineStatus offlineStatus);
  void UpdateCache(const InitialMelodyListEntry& entry);

  bool IsIgnoreMelodyId(const std::string& melodyId) const;
  void RecordIgnoreMelodyId(const std::string& melodyId);
  void DiscardIgnoreMelodyId(const std::string& melodyId);

  /// Deletes the song pictures that earlier versions kept.
  static void DeleteTextures();

  friend void Fields(auto& io, InitialMelodyCache& part) {
    io("_initialMelodyPacks", part._initialMelodyPacks);
    io("_lastResponseDate", part._lastResponseDate);
    io("_disableProductIds", part._disableProductIds);
    io("_deletedIgnoreMelodyIds", part._deletedIgnoreMelodyIds);
  }

 private:
  void StorePacks(const std::vector<InitialMelodyPack>& packs);
  void ProtectOwnedSongs(const std::set<std::string>& newInitialIds);
  void Withdraw(const std::vector<std::string>& melodyIds);

  std::vector<InitialMelodyPack> _initialMelodyPacks;
  std::string _lastResponseDate;
  std::vector<std::string> _disableProductIds;
  std::vector<std::string> _deletedIgnoreMelodyIds;
};

}  // namespace KELMO_APP::Environment::Cache
