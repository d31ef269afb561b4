/*
 * Configures the audio output from the player's settings and records the measured delay of that
 * output.
 */
#include "content/audio/cri_ware_handler.h"

#include "data/user/user_information.h"
#include "engine/audio/audio.h"

namespace KELMO_APP::Common::CriWare {

void CriWareHandler::Initialize() {
  auto& setting = UserInformation::MelodyPlaySettingProperty();
  Audio::Instance().Configure({.voices = 35, .synchronisedOutput = setting._isSonicSync});
  // Notes the mode just configured, so a later change to `_isSonicSync` does not alter this
  // record.
  setting._isMelodyPlaySonicSync = setting._isSonicSync;
}

Task<> LatencyCalculation::GetLatency() {
  const std::optional<double> estimate = Audio::Instance().OutputLatencyMs();
  // Without an estimate the earlier record stands.
  if (!estimate) co_return;
  UserInformation::MelodyPlayLatencyProperty() = {.IsLatency = true,
                                                  .Latency = static_cast<std::uint32_t>(std::lround(*estimate))};
}

}  // namespace KELMO_APP::Common::CriWare
