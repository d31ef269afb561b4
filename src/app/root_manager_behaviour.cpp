/*
 * Answers the app's life-cycle events with static helpers and network requests. Gaining focus sets
 * the screen's rotation; coming back from a pause refreshes the remote configuration, the badge,
 * the start-up data and the analytics user. OnStart clears the badge and has ReportNewDay run as
 * scenes are built, so a session that is not paused can still notice a new day.
 */
#include "app/root_manager_behaviour.h"

#include "data/user/user_information.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/account/account_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "platform/device.h"

namespace KELMO_APP::Common::ScreenRotation {

void ScreenRotationHandler::SetScreenRotation() {
  using enum platform::ScreenOrientation;
  auto& orientation = platform::Device::Current().orientation;
  if (IsDeviceAutoRotation()) {
    orientation = AutoRotation;
  } else if (orientation != LandscapeRight) {
    // LandscapeRight is kept; whatever else was set, AutoRotation included, becomes LandscapeLeft.
    orientation = LandscapeLeft;
  }
}

bool ScreenRotationHandler::IsDeviceAutoRotation() { return platform::Device::Current().isAutoRotationOn; }

}  // namespace KELMO_APP::Common::ScreenRotation

namespace KELMO_APP::Scene::Base {

void PushNotificationHandler::Clear() { platform::Device::Current().badgeCount = 0; }

void RootManagerBehaviour::OnEnterForeground() { FirebaseAnalyticsHandler::UpdateUserId(); }

void RootManagerBehaviour::SendBootNotificationAsync() {
  StartUpRequest::SendAsync();
  // The favourites are sent only for a user who has a key and whose list reports an update.
  if (UserInformation::Property().IsUserKeyExist() && UserInformation::FavoriteMelodyProperty().IsUpdate()) {
    FavoriteChangeRequest::SendAsync();
  }
}

void RootManagerBehaviour::OnStart() {
  PushNotificationHandler::Clear();
  RootManager::Instance().SceneBuiltObservable().Subscribe(*this, ReportNewDay);
}

void RootManagerBehaviour::OnApplicationPause(bool paused) {
  // The same event reports both leaving and coming back; only the return has work to do.
  if (paused) return;
  FirebaseRemoteConfigHandler::RemoteConfigFetchDataAsync();
  PushNotificationHandler::Clear();
  SendBootNotificationAsync();
  OnEnterForeground();
}

void RootManagerBehaviour::OnApplicationFocus(bool focused) {
  if (focused) ScreenRotationHandler::SetScreenRotation();
}

void RootManagerBehaviour::ReportNewDay() {
  if (UserInformation::IsLoginTimePassed(AbsoluteTimer::GetCurrentTime(), StartUpResponse::ConnectTime())) {
    StartUpRequest::SendAsync();
  }
}

}  // namespace KELMO_APP::Scene::Base
