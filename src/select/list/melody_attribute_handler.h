#pragma once

#include "select/list/melody_attribute_extractor.h"

namespace KELMO_APP::Scene::MelodySelectV6::Core {

/// Builds the song list for one visit, from the songs on the device, the server's catalogue and the player's record.
class MelodyAttributeHandler : public Object {
 public:
  Task<> SetupMelodySelectAttributeAsync();

  /// Every entry, with the random pick last. A song has a second entry as a recommendation or as a stamp reward.
  const MelodyList& AllMelodyAttributes() const { return _kelmoMelodyAttributes; }
  /// Those of them that can be chosen now.
  MelodyList GetMelodySelectAttributes() const;
  /// One entry for each song of the catalogue, on the device or not.
  const MelodyList& GetSubscriptionMelodyAttributes() const { return _subscriptionOnlyMelodyAttributes; }

  bool HasExpiredMelody() const { return _melodyAttributeExtractor.HasExpiredMelody(); }
  std::vector<std::string> ExpiredMelodyTitles() const { return _melodyAttributeExtractor.ExpiredMelodyTitles(); }

  /// The size that the server lists for a song's archive, or -1.
  static int GetFileSize(const std::string& melodyId);

 private:
  void TakeDeviceMelodies();
  void AddCatalogueMelodies();
  void SetRecommendMelody();
  void SetExpansionData();
  void RecordDownloads() const;

  MelodyAttributeExtractor _melodyAttributeExtractor;
  MelodyList _kelmoMelodyAttributes;
  MelodyList _subscriptionOnlyMelodyAttributes;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
