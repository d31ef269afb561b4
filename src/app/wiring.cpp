#include "app/wiring.h"

#include "framework/environment/application_configurator.h"
#include "framework/environment/application_screen.h"
#include "framework/scene/root_manager.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/online_services.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Wiring {

void Boot() {
  ApplicationConfigurator::OnBoot();
  FirebaseRemoteConfigHandler::SetRemoteConfigDefault();
  FirebaseRemoteConfigHandler::RemoteConfigFetchDataAsync();
  FirebaseAnalyticsHandler::InitializeFirebase();
  ApplicationScreenThrottle::OnBoot();
  Instantiate(RootManager::Build, App::Root(), "RootManager");
  Instantiate(BuildOnlineServices, App::Root(), "OnlineServices");
  RegisterScenes();
  RegisterDialogs();
}

}  // namespace KELMO_APP::Wiring
