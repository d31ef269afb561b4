#include "app/wiring.h"

#include "framework/environment/application_configurator.h"
#include "framework/environment/application_screen.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::Wiring {

void Boot() {
  ApplicationConfigurator::OnBoot();
  ApplicationScreenThrottle::OnBoot();
  Instantiate(RootManager::Build, App::Root(), "RootManager");
  RegisterScenes();
  RegisterDialogs();
}

}  // namespace KELMO_APP::Wiring
