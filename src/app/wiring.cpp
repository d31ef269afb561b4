/*
 * Starts the app's services, then hangs its long-lived objects under the app's root. The start
 * hooks come first, then the root manager, the tap effects and the online services, and last the
 * scenes and dialogs. RegisterScenes adds to the root manager's instance, so it follows that
 * object's creation.
 */
#include "app/wiring.h"

#include "app/root_manager_behaviour.h"
#include "data/user/user_information.h"
#include "framework/environment/application_configurator.h"
#include "framework/environment/application_screen.h"
#include "framework/scene/root_manager.h"
#include "framework/widgets/particle_manager.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/online_services.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Wiring {

namespace {

void RunStartHooks() {
  ApplicationConfigurator::OnBoot();
  ApplicationScreenThrottle::OnBoot();
  FirebaseRemoteConfigHandler::SetRemoteConfigDefault();
  FirebaseRemoteConfigHandler::RemoteConfigFetchDataAsync();
  FirebaseAnalyticsHandler::InitializeFirebase();
}

ParticleManager::TapSettings TapSettings() {
  const UserProperty& user = UserInformation::Property();
  return {user._isMenuTapEffect, user._isMelodyPlayTapEffect};
}

}  // namespace

void Boot() {
  RunStartHooks();
  Instantiate(RootManager::Build, App::Root(), "RootManager").GetNode().Add<RootManagerBehaviour>();
  // TapSettings is passed as a function and not called here, so the user's settings can be read
  // afresh later.
  ParticleManager::Build(App::Root().AddChild("TapEffect"), TapSettings);
  Instantiate(BuildOnlineServices, App::Root(), "OnlineServices");
  RegisterScenes();
  RegisterDialogs();
}

}  // namespace KELMO_APP::Wiring
