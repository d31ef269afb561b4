/*
 * Builds one song list out of several sources, in an order where later steps rely on earlier ones.
 * Setup refreshes the cached catalogue, drops stale archives and takes the songs on the device,
 * then appends the catalogue's other songs, the stamp copies, the recommendations and last the
 * random pick. Without a network the catalogue steps are skipped and the rest still runs. Setup is
 * meant for one run per handler: it replaces `_kelmoMelodyAttributes`, but only appends to the
 * catalogue's list and to the extractor's expired titles.
 */
#include "select/list/melody_attribute_handler.h"

#include <unordered_set>

#include "common/song_data/server_song_data.h"
#include "common/song_data/subscription_melodies_cached.h"
#include "content/download/melody_download_executor_base.h"
#include "content/song/kelmo_core_common_constant.h"
#include "content/song/melody_attribute_cache.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/melody/melody_requests.h"
#include "network/connection/network_connecter.h"
#include "select/list/melody_records.h"

namespace KELMO_APP::Scene::MelodySelectV6::Core {
namespace {

bool IsOnDevice(const MelodyRecord& melody) { return MelodyCPKChecker::IsExistCPK(melody->MelodyId); }

Task<> UpdateSubscriptionMelodyListAsync() {
  const auto answer = co_await NetworkConnecter::Instance().Send(MelodyListDownloadRequest(true));
  // Without an answer the cached catalogue stays as it was.
  if (answer) SubscriptionMelodiesCached::UpdateCache(answer->Entry());
}

/// An archive whose size is not the server's has been replaced by a newer one. True when any was deleted.
bool DeleteOutdatedArchives() {
  bool hasDeleted = false;
  for (const MelodyRecord& melody : MelodyAttributeCache::Instance().GetMelodyAttributes()) {
    const int size = MelodyAttributeHandler::GetFileSize(melody->MelodyId);
    // GetFileSize gives -1 for a song that neither list holds. There is nothing to compare its
    // archive with then, so it is left alone.
    if (size < 1 || !IsOnDevice(melody) || MelodyCPKChecker::IsEnabledCPK(melody->MelodyId, size)) continue;
    MelodyDownloadExecutorBase::DeleteMelody(melody->MelodyId);
    hasDeleted = true;
  }
  return hasDeleted;
}

/// False for a song that only an event lends.
bool HasRecommendMelody(const KelmoMelodyAttribute& melody) {
  const auto loan = UserInformation::PackMelodyProperty().GetEventMelody(melody.MelodyId);
  return !loan || loan->_isSubscription;
}

MelodyRecord MakeRecommendation(const RecommendMelodyData& entry, const KelmoMelodyAttribute& melody) {
  const bool isFree = SaveCacheData::InitialMelodyCache().IsInitialMelodyId(entry.id);
  auto recommended =
      std::make_shared<RecommendMelodyAttribute>(entry, ListedFileSize(melody), HasAudition(melody), isFree);
  if (HasRecommendMelody(melody)) {
    recommended->CopyDefaultBGMSetting(melody);
    if (melody.IsCached()) recommended->CopyDisplayData(melody);
  } else {
    recommended->ToDefaultBGM();
  }
  // Set after the copying, so that the song's own genre cannot remain. MelodySorter needs Download
  // here to place the entry among the recommendations.
  recommended->Genre = GenreCategory::Download;
  return recommended;
}

/// Deletes the oldest of the rights-managed songs beyond the limit.
void RightsInfoCheck() {
  auto records = UserInformation::DownloadMelodyProperty().GetRightsInfoMelodies();
  std::ranges::stable_sort(records, {}, &DownloadMelodyProperty::DownloadRecord::_date);
  // std::ssize is signed, so fewer records than the limit give a negative bound and no deletion.
  // With a limit of 3, say, and 5 records, the two with the earliest dates go.
  for (int i = 0; i < std::ssize(records) - KelmoCoreCommonConstant::MaxDownloadCount; ++i) {
    MelodyDownloadExecutorBase::DeleteMelody(records[i]._melodyId);
  }
}

}  // namespace

Task<> MelodyAttributeHandler::SetupMelodySelectAttributeAsync() {
  co_await MelodyAttributeCache::Instance().LoadUncachedAsync();
  if (NetworkConnecter::CanNetworkConnect()) co_await UpdateSubscriptionMelodyListAsync();
  // Comes after the catalogue update, because the sizes to compare are read from it. After a
  // deletion the cache is loaded again before the device's songs are taken from it.
  if (NetworkConnecter::CanNetworkConnect() && DeleteOutdatedArchives()) {
    co_await MelodyAttributeCache::Instance().LoadUncachedAsync();
  }
  TakeDeviceMelodies();
  co_await Common::ServerSongData::CheckFavoriteUpdateAsync();
  co_await Common::ServerSongData::SetupExpansionDataAsync();

  // Comes before the stamp and recommendation steps, which find songs by id and so can also use
  // one that is not on the device.
  if (NetworkConnecter::CanNetworkConnect()) AddCatalogueMelodies();
  _melodyAttributeExtractor.StampSettingMelodyOrder(_kelmoMelodyAttributes);
  _melodyAttributeExtractor.PackMelodyOrder(_kelmoMelodyAttributes);
  SetRecommendMelody();
  SetExpansionData();
  // RightsInfoCheck chooses its deletions from the download records, so those are brought up to
  // date first.
  RecordDownloads();
  RightsInfoCheck();
  _kelmoMelodyAttributes.push_back(std::make_shared<RandomMelodyAttribute>());
}

MelodyList MelodyAttributeHandler::GetMelodySelectAttributes() const {
  const bool hasServiceEnded = AbsoluteTimer::IsEnd();
  const auto& table = MelodyAttributeCache::Instance();
  MelodyList selectable = _kelmoMelodyAttributes;
  std::erase_if(selectable, [&](const MelodyRecord& melody) {
    // After the service has ended, an entry stays only if its archive is on the device, whatever
    // its type. Before that, a catalogue entry is hidden once its song is in the cache, as when it
    // arrived after the list was built.
    if (hasServiceEnded) return !IsOnDevice(melody);
    return table.HasMelody(melody->MelodyId) && dynamic_cast<const SubscriptionMelodyAttribute*>(melody.get());
  });
  return selectable;
}

int MelodyAttributeHandler::GetFileSize(const std::string& melodyId) {
  // The initial songs are asked first, so their size wins for a song that the catalogue holds too.
  if (const auto* initial = SaveCacheData::InitialMelodyCache().GetInitialMelodyAttribute(melodyId)) {
    return initial->file_size;
  }
  const auto& catalogue = SaveCacheData::Instance().SubscriptionMelodies().MusicPacks();
  const auto pack = std::ranges::find(catalogue, melodyId, &SubscriptionMelodyMusicPack::id);
  return pack == catalogue.end() ? -1 : pack->file_size;
}

void MelodyAttributeHandler::TakeDeviceMelodies() {
  const auto& table = MelodyAttributeCache::Instance();
  // Copies pointers, not songs, so the changes below show to other holders of the same records.
  _kelmoMelodyAttributes = table.GetMelodyAttributes();
  for (const MelodyRecord& melody : _kelmoMelodyAttributes) {
    if (table.IsNotDownloadInitialMelodyId(melody->MelodyId)) continue;
    melody->IsPlayDefaultBGM = false;
    // An initial song that has arrived since it entered the table has yet to be read.
    if (melody->WavFileName == KelmoMelodyAttribute::NotWavFile) melody->WavFileName.clear();
  }
}

void MelodyAttributeHandler::AddCatalogueMelodies() {
  std::unordered_set<std::string> listed;
  for (const MelodyRecord& melody : _kelmoMelodyAttributes) listed.insert(melody->MelodyId);
  for (const auto& pack : SaveCacheData::Instance().SubscriptionMelodies().MusicPacks()) {
    // The insertion fails for a song that is already listed. With A and B on the device and B and
    // C in the catalogue, B gets an acquired entry in the catalogue's list alone, while C gets one
    // record that both lists share.
    const bool isAcquired = !listed.insert(pack.id).second;
    const auto melody = std::make_shared<SubscriptionMelodyAttribute>(pack, isAcquired);
    melody->ToDefaultBGM();
    if (!isAcquired) _kelmoMelodyAttributes.push_back(melody);
    _subscriptionOnlyMelodyAttributes.push_back(melody);
  }
}

void MelodyAttributeHandler::SetRecommendMelody() {
  for (const RecommendMelodyData& entry : SaveCacheData::MelodyExpansionData().recommend_info) {
    const MelodyRecord melody = FindMelody(_kelmoMelodyAttributes, entry.id);
    if (!melody) return;
    _kelmoMelodyAttributes.push_back(MakeRecommendation(entry, *melody));
  }
}

void MelodyAttributeHandler::SetExpansionData() {
  // The ids go to both lists, because an acquired song's new flag is read from its catalogue
  // record, which the main list does not hold.
  std::set<std::string> newIds;
  for (const MelodyRecord& melody : _subscriptionOnlyMelodyAttributes) {
    if (melody->IsNew) newIds.insert(melody->MelodyId);
  }
  Common::ServerSongData::SetExpansionData(_kelmoMelodyAttributes, newIds);
  Common::ServerSongData::SetExpansionData(_subscriptionOnlyMelodyAttributes, newIds);
}

void MelodyAttributeHandler::RecordDownloads() const {
  MelodyList onDevice;
  std::ranges::copy_if(_kelmoMelodyAttributes, std::back_inserter(onDevice), IsOnDevice);
  if (UserInformation::DownloadMelodyProperty().SetAllDownloadRecord(onDevice)) SaveData::Instance().Save(false);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Core
