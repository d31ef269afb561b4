/*
 * Tracks the songs the player holds through packs, events and stamp cards, and drops a song's
 * cached attributes when its last claim goes. Entries are shared pointers, so lists handed out
 * refer to the same objects as the stored ones. One song can have both an event entry and an
 * ordinary one, and each discard looks for other claims before it touches the cache.
 */
#include "data/user/owned_melodies.h"

#include <algorithm>

#include "content/song/melody_attribute_cache.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Contents::User {

bool PackMelodyProperty::IsPackOnlyMelodyId(const std::string& melodyId) const {
  const Entry entry = GetPackMelody(melodyId);
  return entry && entry->IsPackMelody();
}

void PackMelodyProperty::AddPackMelody(MelodyCategory category, std::string melodyId, std::string expirationDate,
                                       bool isSubscription) {
  // Adding a song again under the same kind changes nothing, so the first expiry date stands.
  if (Find(melodyId, category == MelodyCategory::Event)) return;
  _packMelodyInformations.push_back(std::make_shared<SavePackMelodyAttribute>(
      SavePackMelodyAttribute{{std::move(melodyId), std::move(expirationDate)}, category, isSubscription}));
}

// The copy keeps the id usable for the second call, even if the caller passed the one inside an
// entry that the first call drops.
void PackMelodyProperty::Discard(std::string melodyId) {
  DiscardPack(melodyId);
  DiscardEvent(melodyId);
}

void PackMelodyProperty::CategoryDiscrimination() {
  constexpr std::array<std::string_view, 5> PrizeSongs{"indeni", "dondo", "natsu", "72mono", "j99"};
  for (const Entry& entry : _packMelodyInformations) {
    // The expiry test comes first, so a listed song with an expiry date becomes `Collabo`, not
    // `Prize`.
    if (entry->IsExpirationDate()) {
      entry->_category = MelodyCategory::Collabo;
    } else if (std::ranges::count(PrizeSongs, entry->_melodyId) > 0) {
      entry->_category = MelodyCategory::Prize;
    }
  }
}

std::vector<PackMelodyProperty::Entry> PackMelodyProperty::OfKind(bool isEvent) const {
  std::vector<Entry> entries = _packMelodyInformations;
  std::erase_if(entries, [&](const Entry& entry) { return entry->IsEventMelody() != isEvent; });
  return entries;
}

PackMelodyProperty::Entry PackMelodyProperty::Find(const std::string& melodyId, bool isEvent) const {
  const auto found = std::ranges::find_if(_packMelodyInformations, [&](const Entry& entry) {
    return entry->IsEventMelody() == isEvent && entry->_melodyId == melodyId;
  });
  return found == _packMelodyInformations.end() ? nullptr : *found;
}

void PackMelodyProperty::DiscardEntry(const Entry& entry) {
  if (!entry) return;
  // The entry goes in either case, but the cached song stays if it came by subscription or has an
  // entry of the other kind.
  const bool isStillOwned = entry->_isSubscription || Find(entry->_melodyId, !entry->IsEventMelody());
  if (!isStillOwned) MelodyAttributeCache::Instance().RemoveMelody(entry->_melodyId);
  std::erase(_packMelodyInformations, entry);
}

StampMelodyProperty::Entry StampMelodyProperty::GetMelody(const std::string& melodyId) const {
  const auto found = std::ranges::find(_stampMelodyInformations, melodyId, &SaveStampMelodyAttribute::_melodyId);
  return found == _stampMelodyInformations.end() ? nullptr : *found;
}

void StampMelodyProperty::AddStampMelody(std::string melodyId, std::string expirationDate, bool isAlreadyOwned) {
  _stampMelodyInformations.push_back(std::make_shared<SaveStampMelodyAttribute>(
      SaveStampMelodyAttribute{{std::move(melodyId), std::move(expirationDate)}, isAlreadyOwned}));
}

bool StampMelodyProperty::DiscardIfNeeded(const std::string& melodyId) {
  const Entry entry = GetMelody(melodyId);
  if (!entry) return false;
  std::erase(_stampMelodyInformations, entry);
  // False here means that the song stays, although its stamp entry is already gone. The local
  // `entry` keeps the object alive after the erase, so its fields can still be read.
  if (entry->_isAlreadyOwned || UserInformation::PackMelodyProperty().IsMelodyId(entry->_melodyId)) return false;
  MelodyAttributeCache::Instance().RemoveMelody(entry->_melodyId);
  return true;
}

}  // namespace KELMO_APP::Contents::User
