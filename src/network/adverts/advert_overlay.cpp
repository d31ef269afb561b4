/*
 * Follows the advert service: a reported format brings up its group and silences the game, and an
 * empty report undoes both. The buttons answer through `Leave`.
 */
#include "network/adverts/advert_overlay.h"

#include "engine/audio/audio.h"

namespace KELMO_APP::Common::Admob {

using platform::AdvertFormat;
using platform::AdvertService;

void AdvertOverlay::OnCreate() {
  App::Get<AdvertService>().OnScreen().Subscribe(*this,
                                                 [this](std::optional<AdvertFormat> format) { Present(format); });
}

void AdvertOverlay::Present(std::optional<AdvertFormat> format) {
  // An empty optional equals neither format, so both groups go dark.
  _rewarded->SetActive(format == AdvertFormat::Rewarded);
  _interstitial->SetActive(format == AdvertFormat::Interstitial);
  _canvas->SetActive(format.has_value());
  Audio::Instance().SetInterrupted(format.has_value());
}

void AdvertOverlay::Leave(bool isFinished) { App::Get<AdvertService>().Close(isFinished); }

}  // namespace KELMO_APP::Common::Admob
