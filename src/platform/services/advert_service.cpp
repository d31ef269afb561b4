#include "platform/services/advert_service.h"

#include "platform/device.h"

namespace platform {

using namespace engine;

Task<std::optional<Advert>> AdvertService::Load(AdvertRequest request) {
  co_await NextFrame();
  if (!startedWith || !Device::Current().IsReachable() || failingUnits.contains(request.unitId)) co_return std::nullopt;
  co_return Advert{std::move(request)};
}

void AdvertService::Show(Advert& advert, AdvertEvents events) {
  const AdvertOutcome outcome = std::exchange(nextOutcome, AdvertOutcome::PlayerDecides);
  // A second showing of the same advert fails, yet still uses up `nextOutcome`.
  const bool canShow = std::exchange(advert.canShow, false);
  lastShown = advert.request;
  Start(Play(advert.request.format, canShow ? outcome : AdvertOutcome::FailsToShow, std::move(events)));
}

void AdvertService::Close(bool isFinished) {
  if (!_onScreen.Value()) return;
  _isFinished = isFinished;
  _onScreen.SetValue(std::nullopt);
}

Task<> AdvertService::Play(AdvertFormat format, AdvertOutcome outcome, AdvertEvents events) {
  co_await NextFrame();
  if (outcome == AdvertOutcome::NeverOpens) co_return;
  // If another advert is on screen, this one goes straight to `onEnded`, without `onOpened`.
  if (outcome != AdvertOutcome::FailsToShow && !_onScreen.Value()) {
    _onScreen.SetValue(format);
    events.onOpened();
    co_await NextFrame();
    // If the player has closed it meanwhile, this `Close` returns early and the player's result
    // stands.
    if (outcome != AdvertOutcome::PlayerDecides) Close(outcome == AdvertOutcome::Finished);
    co_await WaitWhile([this] { return _onScreen.Value().has_value(); });
    if (_isFinished && format == AdvertFormat::Rewarded) events.onRewarded();
  }
  events.onEnded();
}

}  // namespace platform
