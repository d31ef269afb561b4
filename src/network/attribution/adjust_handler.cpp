#include "network/attribution/adjust_handler.h"

#include "platform/services/attribution_service.h"
#include "platform/settings.h"

namespace KELMO_APP::Common::Adjust {

void AdjustHandler::OnCreate() {
  const auto& settings = platform::Settings::Current().attribution;
  App::Get<platform::AttributionService>().startedWith = {.appToken = settings.appToken,
                                                          .secretId = settings.secretId,
                                                          .secrets = settings.secrets,
                                                          .isProduction = true,
                                                          .isLogging = false,
                                                          .launchesDeferredDeepLinks = true};
}

void AdjustHandler::IssueTutorialEnd() {
  App::Get<platform::AttributionService>().Track(platform::Settings::Current().attribution.tutorialEndToken);
}

}  // namespace KELMO_APP::Common::Adjust
