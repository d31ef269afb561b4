/*
 * Goes through the player's records of stamp, pack and event songs and brings the song list into
 * line with them. A stamp reward that is still running gains a copy under the Stamp genre, and
 * songs whose time is up are dropped. NoteExpired collects the titles to report, and
 * ExpiredMelodyTitles sorts them. The list must already hold the songs, as the entries are looked
 * up in it by id.
 */
#include "select/list/melody_attribute_extractor.h"

#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "select/list/melody_filter.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

// The limit itself counts as due: an entry that expires at 12:00:00 is out at 12:00:00.
bool IsDue(const SaveMelodyAttributeBase& entry) {
  return StringAndDateConverter::Convert(entry.ExpirationDate()) <= AbsoluteTimer::GetCurrentTime();
}

/// Takes the entry's song out of the list and returns it, if its time is up.
MelodyRecord TakeIfDue(MelodyList& melodies, const SaveMelodyAttributeBase& entry) {
  // The result is also null when the song is not in the list, and the callers then leave the entry
  // in the record.
  if (!entry.IsExpirationDate() || !IsDue(entry)) return nullptr;
  MelodyRecord melody = FindMelody(melodies, entry._melodyId);
  std::erase(melodies, melody);
  return melody;
}

void EventMelodyCheck(MelodyList& melodies) {
  auto& owned = UserInformation::PackMelodyProperty();
  for (const auto& entry : owned.EventMelodyAttributes()) {
    if (TakeIfDue(melodies, *entry)) owned.DiscardEvent(entry->_melodyId);
  }
}

MelodyRecord StampRewardCopy(const KelmoMelodyAttribute& melody) {
  auto copy = std::make_shared<KelmoMelodyAttribute>(melody.DisplayCopy());
  copy->CopyDefaultBGMSetting(melody);
  copy->Genre = GenreCategory::Stamp;
  return copy;
}

void SaveAfterExpiry() {
  SaveData::Instance().Save(true);
  if (SaveCacheData::SaveCPK().IsUpdate()) SaveCacheData::Instance().Save();
}

}  // namespace

// Stamp copies and recommendations are appended behind the song they repeat, so the first match is
// the original.
MelodyRecord FindMelody(const MelodyList& melodies, const std::string& melodyId) {
  const auto found = std::ranges::find(melodies, melodyId, &KelmoMelodyAttribute::MelodyId);
  return found == melodies.end() ? nullptr : *found;
}

void MelodyAttributeExtractor::StampSettingMelodyOrder(MelodyList& melodies) {
  auto& rewards = UserInformation::StampMelodyProperty();
  bool hasDiscarded = false;
  for (const auto& entry : rewards.StampMelodyAttributes()) {
    const MelodyRecord melody = FindMelody(melodies, entry->_melodyId);
    if (melody && !IsDue(*entry)) {
      melodies.push_back(StampRewardCopy(*melody));
      continue;
    }
    // A reward that is not in the list has no song to copy from, so a blank one carries the stored
    // title.
    NoteExpired(melody ? *melody : KelmoMelodyAttribute(), entry->Title());
    if (rewards.DiscardIfNeeded(entry->_melodyId)) std::erase(melodies, melody);
    hasDiscarded = true;
  }
  if (hasDiscarded) SaveAfterExpiry();
}

void MelodyAttributeExtractor::PackMelodyOrder(MelodyList& melodies) {
  auto& owned = UserInformation::PackMelodyProperty();
  bool hasDiscarded = false;
  for (const auto& entry : owned.PackMelodyAttributes()) {
    const MelodyRecord melody = TakeIfDue(melodies, *entry);
    if (!melody) continue;
    NoteExpired(*melody, entry->Title());
    owned.DiscardPack(entry->_melodyId);
    hasDiscarded = true;
  }
  EventMelodyCheck(melodies);
  if (hasDiscarded) SaveAfterExpiry();
}

std::vector<std::string> MelodyAttributeExtractor::ExpiredMelodyTitles() const {
  // Sorts a copy, so that this const method leaves the stored order alone.
  MelodyList sorted = _expiredMelodyAttributes;
  MelodySorter::Sort(sorted, SortKind::AlphabetOnly);
  std::vector<std::string> titles;
  std::ranges::transform(sorted, std::back_inserter(titles), &KelmoMelodyAttribute::Title);
  return titles;
}

void MelodyAttributeExtractor::NoteExpired(const KelmoMelodyAttribute& melody, const std::string& storedTitle) {
  auto expired = std::make_shared<KelmoMelodyAttribute>(melody.DisplayCopy());
  // The title stored in the player's record wins over the song's own. With neither, nothing is
  // noted, so no blank title reaches the player.
  if (!storedTitle.empty()) expired->Title = storedTitle;
  if (!expired->Title.empty()) _expiredMelodyAttributes.push_back(std::move(expired));
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
