#include "select/list/melody_attribute_extractor.h"

#include "content/song/melody_attribute_cache.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "select/list/melody_filter.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

bool IsDue(const SaveMelodyAttributeBase& entry) {
  return StringAndDateConverter::Convert(entry.ExpirationDate()) <= AbsoluteTimer::GetCurrentTime();
}

/// Takes the entry's song out of the list and returns it, if its time is up.
MelodyRecord TakeIfDue(MelodyList& melodies, const SaveMelodyAttributeBase& entry) {
  if (!entry.IsExpirationDate() || !IsDue(entry)) return nullptr;
  MelodyRecord melody = FindMelody(melodies, entry._melodyId);
  std::erase(melodies, melody);
  return melody;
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

std::set<std::string> Collect(const auto& entries, auto member) {
  std::set<std::string> values;
  for (const auto& entry : entries) values.insert(entry.*member);
  return values;
}

/// A song that the player holds in some other way stays on the device.
void WithdrawMelody(const std::string& melodyId) {
  const auto& owned = UserInformation::PackMelodyProperty();
  if (!owned.IsMelodyId(melodyId) && !UserInformation::StampMelodyProperty().IsStampMelodyId(melodyId)) {
    MelodyAttributeCache::Instance().RemoveMelody(melodyId);
  } else if (const auto loan = owned.GetEventMelody(melodyId)) {
    loan->_isSubscription = false;
  }
}

// Each step of the merge tells whether it changed the stored catalogue.

bool UpdateMelodies(const MelodyListDownloadEntry& answer, MelodyListDownloadEntry& stored) {
  const auto renewed = Collect(answer.music_pack, &SubscriptionMelodyMusicPack::product_id);
  std::erase_if(stored.music_pack, [&](const auto& pack) { return renewed.contains(pack.product_id); });
  stored.music_pack.insert(stored.music_pack.end(), answer.music_pack.begin(), answer.music_pack.end());
  return !renewed.empty();
}

bool DeleteMelodies(const MelodyListDownloadEntry& answer, MelodyListDownloadEntry& stored) {
  const auto withdrawn = Collect(answer.disabled_product_ids, &DisabledProductId::product_id);
  for (const std::string& productId : withdrawn) {
    const auto pack = std::ranges::find(stored.music_pack, productId, &SubscriptionMelodyMusicPack::product_id);
    if (pack != stored.music_pack.end()) WithdrawMelody(pack->id);
  }
  return std::erase_if(stored.music_pack, [&](const auto& pack) { return withdrawn.contains(pack.product_id); }) > 0;
}

bool UpdateDisableIds(const MelodyListDownloadEntry& answer, MelodyListDownloadEntry& stored) {
  const bool isSame = std::ranges::is_permutation(answer.disabled_product_ids, stored.disabled_product_ids, {},
                                                  &DisabledProductId::product_id, &DisabledProductId::product_id);
  if (!isSame) stored.disabled_product_ids = answer.disabled_product_ids;
  return !isSame;
}

}  // namespace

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
  for (const auto& entry : owned.EventMelodyAttributes()) {
    if (TakeIfDue(melodies, *entry)) owned.DiscardEvent(entry->_melodyId);
  }
  if (hasDiscarded) SaveAfterExpiry();
}

std::vector<std::string> MelodyAttributeExtractor::ExpiredMelodyTitles() const {
  MelodyList sorted = _expiredMelodyAttributes;
  MelodySorter::Sort(sorted, SortKind::AlphabetOnly);
  std::vector<std::string> titles;
  std::ranges::transform(sorted, std::back_inserter(titles), &KelmoMelodyAttribute::Title);
  return titles;
}

void MelodyAttributeExtractor::NoteExpired(const KelmoMelodyAttribute& melody, const std::string& storedTitle) {
  auto expired = std::make_shared<KelmoMelodyAttribute>(melody.DisplayCopy());
  if (!storedTitle.empty()) expired->Title = storedTitle;
  if (!expired->Title.empty()) _expiredMelodyAttributes.push_back(std::move(expired));
}

void SubscriptionMelodiesCached::UpdateCache(const MelodyListDownloadEntry& answer) {
  auto& cache = SaveCacheData::Instance();
  if (!SaveCacheData::IsSaveFileExist() || !cache.HasSubscriptionMelodiesCached()) return cache.Save(answer);

  MelodyListDownloadEntry stored = cache.SubscriptionMelodies();
  bool hasChanged = false;
  for (const auto step : {UpdateMelodies, DeleteMelodies, UpdateDisableIds}) hasChanged |= step(answer, stored);
  stored.count = answer.count;
  stored.last_response_date = answer.last_response_date;
  cache.SetSubscriptionMelodies(std::move(stored));
  if (hasChanged) cache.Save();
}

void SubscriptionMelodiesCached::UpdateAllCache(const MelodyListDownloadEntry& answer) {
  auto& cache = SaveCacheData::Instance();
  const auto listed = Collect(answer.music_pack, &SubscriptionMelodyMusicPack::id);
  for (const auto& pack : cache.SubscriptionMelodies().music_pack) {
    if (!listed.contains(pack.id)) WithdrawMelody(pack.id);
  }
  cache.Save(answer);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
