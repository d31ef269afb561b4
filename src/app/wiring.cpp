#include "app/wiring.h"

#include "framework/environment/application_configurator.h"
#include "framework/environment/application_screen.h"
#include "framework/scene/root_manager.h"
#include "network/online_services.h"

namespace KELMO_APP::Wiring {

void Boot() {
  ApplicationConfigurator::OnBoot();
  ApplicationScreenThrottle::OnBoot();
  Instantiate(RootManager::Build, App::Root(), "RootManager");
  Instantiate(BuildOnlineServices, App::Root(), "OnlineServices");
  RegisterScenes();
  RegisterDialogs();
}

}  // namespace KELMO_APP::Wiring
