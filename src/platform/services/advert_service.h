#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/stream.h"

namespace platform {

enum class AdvertFormat { Rewarded, Interstitial };

/// How the showing of an advert goes.
enum class AdvertOutcome {
  PlayerDecides,  ///< It stays on screen until `AdvertService::Close`.
  Finished,       ///< It opens and is watched to its end.
  Skipped,        ///< It opens and is left early.
  FailsToShow,
  NeverOpens,  ///< Nothing at all is heard of it again.
};

struct AdvertRequest {
  AdvertFormat format;
  std::string unitId;
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

/// A loaded advert. It can be shown once.
struct Advert {
  AdvertRequest request;
  bool canShow = true;
};

/// What the showing of an advert reports, always on later frames.
struct AdvertEvents {
  engine::Action onOpened;
  engine::Action onRewarded;  ///< Before `onEnded`, when a rewarded advert was watched to its end.
  engine::Action onEnded;     ///< It has closed, or could not be shown.
};

/// The advertising service. The desktop has no real adverts: one loads at once, and whoever watches `OnScreen` draws
/// something in its place and calls `Close`.
class AdvertService : public engine::Object {
 public:
  struct Configuration {
    std::vector<std::string> testDevices;
    std::optional<bool> isChildDirected;
  };

  /// Nothing while offline, before the service has been started, and for the `failingUnits`.
  engine::Task<std::optional<Advert>> Load(AdvertRequest request);
  void Show(Advert& advert, AdvertEvents events);

  const engine::ReactiveProperty<std::optional<AdvertFormat>>& OnScreen() const { return _onScreen; }
  /// Ends the advert that is on screen.
  void Close(bool isFinished);

  std::optional<Configuration> startedWith;
  std::string mediationAppId;      ///< Of the second network, once that has been started.
  std::optional<bool> hasConsent;  ///< To personalised adverts, once the player has been asked.
  std::optional<AdvertRequest> lastShown;

  // For tests and the driver.
  AdvertOutcome nextOutcome = AdvertOutcome::PlayerDecides;  ///< Serves one showing.
  std::set<std::string> failingUnits;

 private:
  engine::Task<> Play(AdvertFormat format, AdvertOutcome outcome, AdvertEvents events);

  engine::ReactiveProperty<std::optional<AdvertFormat>> _onScreen;
  bool _isFinished = false;
};

}  // namespace platform
