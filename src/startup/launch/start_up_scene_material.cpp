/*
 * Runs the boot sequence one awaited step after another: the local save first, then messaging and
 * analytics, then the server exchange, since later steps read what the save brought in. A player
 * without a user key skips the cached data, the score merge and the boot requests. The steps share
 * the user property and the NetworkConnecter, whose ignore-deletion setting lasts from the
 * parameter step until Cleanup.
 */
#include "startup/launch/start_up_scene_material.h"

#include "common/ad_stamp/ad_stamp_utility.h"
#include "common/lifecycle/start_up_checks.h"
#include "content/audio/cri_ware_handler.h"
#include "content/download/melody_download_executor_base.h"
#include "content/song/melody_attribute_cache.h"
#include "data/legacy/legacy_import.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/account/account_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"
#include "network/messaging/firebase_messaging_handler.h"

namespace KELMO_APP::Scene::StartUp {
namespace {

Task<> LoadPlayer() {
  co_await SaveData::Instance().LoadAsync();
  UserProperty& user = UserInformation::Property();
  // Whether there is a key is known only once LoadAsync has finished, and the cache is read for
  // players who have one.
  if (user.IsUserKeyExist()) SaveCacheData::Instance().Load();
  SoundHandler::Instance().Initialize();

  if (!user.IsUserKeyExist()) {
    LegacyImport::Run();
    co_return;
  }
  AdStampUtility::AdReadError();
  // exchange sets the flag as it tests it, so the merge runs once, and the Save below comes after
  // both the flag and the merged scores are in place.
  if (!std::exchange(user._isScoreMergerd, true)) {
    UserInformation::HiScoreProperty().ScoreMerge();
    SaveData::Instance().Save(false);
  }
}

void StartServices() {
  // The handler is set before initialization starts, so that a token arriving early still leads to
  // a subscription.
  FirebaseMessagingHandler::SetOnTokenChenged([] { UserInformation::Property().FirebaseMessagingTopicSubscribe(); });
  FirebaseMessagingHandler::InitializeAsync(UserInformation::Property()._isNotification);
  FirebaseAnalyticsHandler::UpdateUserId();
}

Task<> BootNotification() {
  if (!UserInformation::Property().IsUserKeyExist()) co_return;
  auto& connecter = NetworkConnecter::Instance();
  connecter.RequestOrder(StartUpRequest::CreateRequest(), StartUpResponse::OnSuccess);
  // The favourites join the queue only when they have changed; the one Connecting call below waits
  // for whatever was queued.
  if (UserInformation::FavoriteMelodyProperty().IsUpdate()) {
    connecter.RequestOrder(FavoriteChangeRequest(), FavoriteChangeResponse::OnSuccess);
  }
  co_await connecter.Connecting();
}

Task<> StartupParameterSetting() {
  auto& connecter = NetworkConnecter::Instance();
  connecter.SetIgnoreUserDeletion(true);
  connecter.RequestOrder(ServerTimeRequest(true), ServerTimeResponse::OnSuccess);
  connecter.RequestOrder(ChecksumKeywordIssueRequest(), ChecksumKeywordIssueResponse::OnSuccess);
  co_await connecter.Connecting();

  // The end date is tested after the server time request has been awaited, so that the answer can
  // count.
  if (AbsoluteTimer::IsEndDate()) {
    if (!AbsoluteTimer::IsServerConnected()) AbsoluteTimer::UpdateConnectTerminalTime();
    UserInformation::Property()._isEnd = true;
  }
  co_await UpdateChecker::CheckUpdate(true);
  if (!UserInformation::MelodyPlaySettingProperty()._isSonicSync) co_await LatencyCalculation::GetLatency();
  co_await BootNotification();
  co_await StampUpdater::GetStampCard();
}

/// Once the service has ended, only the songs of packs remain.
Task<> MelodyDelete() {
  auto& melodies = MelodyAttributeCache::Instance();
  // Songs not yet in the cache would escape the loop below if this did not come first.
  co_await melodies.LoadUncachedAsync();
  for (const auto& melody : melodies.GetMelodyAttributes()) {
    if (!UserInformation::PackMelodyProperty().IsPackOnlyMelodyId(melody->MelodyId)) {
      MelodyDownloadExecutorBase::DeleteMelody(melody->MelodyId);
    }
  }
}

}  // namespace

Task<> StartUpSceneMaterial::Materialize() {
  // This scene can be entered again after a failure, so dialogs still queued from before are
  // dropped.
  InformationDialogDriver::Instance().Clear();
  NoticeDialogDriver::Instance().Clear();
  co_await LoadPlayer();
  StartServices();
  co_await StartupParameterSetting();
  if (AbsoluteTimer::IsEnd()) co_await MelodyDelete();
  if (UserInformation::Instance().IsTakeOverAndRestore()) {
    // Leaves for the title at once, without the tap that OnScreenClick handles.
    RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::Title);
  }
}

Task<> StartUpSceneMaterial::Cleanup() {
  NetworkConnecter::Instance().SetIgnoreUserDeletion(false);
  co_return;
}

void StartUpSceneMaterial::OnScreenClick() {
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::SubscriptionAd);
}

}  // namespace KELMO_APP::Scene::StartUp
