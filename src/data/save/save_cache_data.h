#pragma once

#include "content/cache/cache_parts.h"
#include "content/cache/initial_melody_cache.h"
#include "data/json/fields.h"
#include "framework/utility/singleton.h"
#include "network/api/melody/melody_entries.h"
#include "network/api/prize/prize_entries.h"

namespace KELMO_APP::Environment::Cache {

/// "Cache.bin": what is known of the downloaded archives, and the server's last lists. All of it can be had again, so
/// a damaged file is simply deleted.
class SaveCacheData : public SingletonObject<SaveCacheData> {
 public:
  static SaveCPKAttribute& SaveCPK() { return Instance()._stored._saveCPKAttribute; }
  static SavePrizeAttribute& SavePrize() { return Instance()._stored._savePrizeAttribute; }
  static SaveEventAttribute& SaveEvent() { return Instance()._stored._saveEventAttribute; }
  static Cache::InitialMelodyCache& InitialMelodyCache() { return Instance()._stored._initialMelodyCache; }
  static const GetPrizeListEntry& GetPrizeList() { return Instance()._stored._getPrizeList; }
  /// The merged song data; an empty entry until the server has sent any.
  static const MelodyExpansionDataEntry& MelodyExpansionData();

  /// Whether the catalogue's songs have been received, even as an empty list.
  bool HasSubscriptionMelodiesCached() const {
    return _stored._subscriptionMelodies && _stored._subscriptionMelodies->music_pack;
  }
  /// An empty entry until then.
  const MelodyListDownloadEntry& SubscriptionMelodies() const;
  /// In memory only.
  void SetSubscriptionMelodies(MelodyListDownloadEntry entry) { _stored._subscriptionMelodies = std::move(entry); }

  void Save();
  /// These store the answer first.
  void Save(MelodyListDownloadEntry entry);
  void Save(GetPrizeListEntry entry);
  /// Merges the answer into the song data, and saves if that changed it.
  void SaveIfNeeded(const MelodyExpansionDataEntry& entry);

  void Load();
  static bool IsSaveFileExist();
  /// If there is a file, deletes it and forgets all but the prize list.
  void Delete();
  /// Forgets everything, in memory only.
  void Initialize() { _stored = {}; }
  /// Forgets the song lists and the song data, in memory only.
  void MelodyCacheClear();

 private:
  struct Stored {
    std::optional<MelodyListDownloadEntry> _subscriptionMelodies;
    SaveCPKAttribute _saveCPKAttribute;
    SavePrizeAttribute _savePrizeAttribute;
    SaveEventAttribute _saveEventAttribute;
    Cache::InitialMelodyCache _initialMelodyCache;
    std::optional<MelodyExpansionDataEntry> _melodyExpansionData;
    GetPrizeListEntry _getPrizeList;
    JSON_FIELDS(Stored, _subscriptionMelodies, _saveCPKAttribute, _savePrizeAttribute, _saveEventAttribute,
                _initialMelodyCache, _melodyExpansionData, _getPrizeList)
  };

  std::array<CacheBase*, 4> CacheInstances();

  Stored _stored;
};

}  // namespace KELMO_APP::Environment::Cache
