#pragma once

#include "select/namespaces.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Deals with the songs that the player has only for a time, while the list is built: it lists the stamp rewards a
/// second time, takes away what has run out, and keeps the titles to tell the player.
class MelodyAttributeExtractor {
 public:
  void StampSettingMelodyOrder(MelodyList& melodies);
  /// Also the songs lent by events, which go without a word.
  void PackMelodyOrder(MelodyList& melodies);

  bool HasExpiredMelody() const { return !_expiredMelodyAttributes.empty(); }
  /// In the order of their readings.
  std::vector<std::string> ExpiredMelodyTitles() const;

 private:
  void NoteExpired(const KelmoMelodyAttribute& melody, const std::string& storedTitle);

  MelodyList _expiredMelodyAttributes;
};

/// The first entry of that song, or null.
MelodyRecord FindMelody(const MelodyList& melodies, const std::string& melodyId);

}  // namespace KELMO_APP::Scene::MelodySelectV6
