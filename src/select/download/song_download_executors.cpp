#include "select/download/song_download_executors.h"

#include "common/lifecycle/start_up_checks.h"
#include "content/download/subscription_address_supplier.h"
#include "content/song/kelmo_possessions_cpk_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "data/device/storage_handler.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/melody/melody_requests.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene {
namespace {

/// 0 when the answer does not say.
int SizeIn(const auto& /*entry*/) { return 0; }
int SizeIn(const InitialMelodyDownloadEntry& entry) { return entry.file_size; }

void RecordDownload(const KelmoMelodyAttribute& melody, bool isBackup) {
  UserInformation::DownloadMelodyProperty().SetDownloadRecord(melody.MelodyId, melody.IsRightsInfo);
  SaveData::Instance().Save(isBackup);
}

}  // namespace

void StampReward::Store() const {
  FirebaseAnalyticsHandler::UnlockMusicEvent(card, title);
  const int unlocked = ++UserInformation::Property()._userPropertyUnLockedMusics;
  FirebaseAnalyticsHandler::SetUserPropertyUnLockedMusics(std::to_string(unlocked));
  UserInformation::StampMelodyProperty().AddStampMelody(melodyId, expiry, isAlreadyOwned);
  SaveCacheData::SaveCPK().Add(melodyId, fileSize, true);
  SaveData::Instance().Save(true);
  SaveCacheData::Instance().Save();
}

Task<bool> SongListDownloadExecutor::Download(MelodyRecord melody, int fileSize, bool isUseCached) {
  DownloadCheck(melody.get());
  const Object scope;
  bool isCompleted = false;
  _melodyDownloader->OnDownloadCompleted = scope.Owned([&] { isCompleted = true; });
  _melodyDownloader->Register(melody->MelodyId, fileSize);
  _melodyDownloader->DownloadTo(isUseCached);
  co_await WaitWhile([this] { return _melodyDownloader->IsDownloading(); });
  co_return isCompleted;
}

template <class Entry, class Request>
Task<std::optional<Entry>> SongListDownloadExecutor::DownloadFrom(Request request, MelodyRecord melody, int fileSize,
                                                                  bool isUseCached) {
  const Object scope;
  std::optional<Entry> entry;
  bool isRefused = false;
  const ResponseCallback<Request> onAnswer = scope.Owned([&](const typename Request::Response* answer) {
    isRefused = answer && !answer->IsRequestSuccess();
    if (!answer || isRefused) return;
    entry = answer->Entry();
    _melodyDownloader->DownloadOrder(entry->url, SizeIn(*entry));
  });
  _melodyDownloader->OnDownloadRequest =
      scope.Owned([&](const std::string&) { NetworkConnecter::Instance().RequestOrder(request, onAnswer); });

  const bool isStored = co_await Download(melody, fileSize, isUseCached);
  if (isRefused) ShowDownloadErrorDialog();
  co_return isStored ? entry : std::nullopt;
}

Task<bool> MelodySelectV6::MelodyDownloadExecutor::DownloadInitialMelody(MelodyRecord melody) {
  const std::string id = melody->MelodyId;
  const auto entry =
      co_await DownloadFrom<InitialMelodyDownloadEntry>(InitialMelodyDownloadRequest(id), melody, 0, false);
  if (!entry) co_return false;

  UserInformation::Property().RecordPlayMelody(id, melody->Genre);
  SaveCacheData::SaveCPK().Add(id, entry->file_size, false);
  SaveCacheData::Instance().Save();
  RecordDownload(*melody, false);
  Start(MelodyAttributeCache::Instance().ToCacheMemoryAsync(id));
  co_return true;
}

Task<bool> MelodySelectV6::MelodyDownloadExecutor::DownloadCollaboPack(
    std::shared_ptr<RecommendMelodyAttribute> melody) {
  if (!StorageSizeChecker::CanDownloadInStorage(melody->FileSize)) co_return false;
  // The only refusal that gets this far says that the pack is the player's already.
  const auto grant =
      co_await NetworkConnecter::Instance().Send(MelodyPackSubscriptionRequest(melody->ProductId, melody->CollaboId));
  if (!grant) {
    ShowDownloadErrorDialog();
    co_return false;
  }

  const std::string id = melody->MelodyId;
  const auto entry = co_await DownloadFrom<PurchasedPackMelodyDownloadEntry>(PurchasedPackMelodyDownloadRequest(id),
                                                                             melody, melody->FileSize, true);
  if (!entry) co_return false;

  UserInformation::Property().RecordPlayMelody(id, melody->Genre);
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Collabo, id, melody->EndDate, false);
  RecordDownload(*melody, true);
  co_return true;
}

Task<bool> MelodySelectV6::MelodyDownloadExecutor::DownloadSubscription(MelodyRecord melody, int fileSize) {
  _melodyDownloader->OnDownloadRequest = SubscriptionAddressSupplier{_melodyDownloader};
  if (!co_await Download(melody, fileSize, true)) co_return false;

  // An event that had lent the song must not take it away again.
  if (const auto lent = UserInformation::PackMelodyProperty().GetEventMelody(melody->MelodyId)) {
    lent->_isSubscription = true;
  }
  RecordDownload(*melody, false);
  co_return true;
}

Task<bool> StampMelodyListV6::MelodyDownloadExecutor::DownloadStampMelody(std::shared_ptr<StampMelodyAttribute> melody,
                                                                          int cardIndex) {
  const std::string id = melody->MelodyId;
  const auto& card = UserInformation::StampCardProperty();
  StampMelodyDownloadRequest request(id, card.StampId, card.IsCompletedBonus() ? card.CompleteIndex : cardIndex);
  const bool isAlreadyOwned =
      std::ranges::count(KelmoPossessionsCPKLoader::GetSubscriptionPossessionMelodyIds(), id) > 0;
  const auto entry =
      co_await DownloadFrom<StampMelodyDownloadEntry>(std::move(request), melody, melody->FileSize, false);
  if (!entry) co_return false;

  UserInformation::DownloadMelodyProperty().SetDownloadRecord(id, melody->IsRightsInfo);
  StampReward{id, melody->Title, cardIndex, entry->expires_date, melody->FileSize, isAlreadyOwned}.Store();
  co_await Base::StampUpdater::GetStampCard();
  co_return true;
}

}  // namespace KELMO_APP::Scene
