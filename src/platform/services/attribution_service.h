#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The install-attribution service. On the desktop it keeps what it is told in memory and sends nothing.
struct AttributionService {
  struct Configuration {
    std::string appToken;
    std::string secretId;
    std::array<std::string, 4> secrets;
    bool isProduction = false;
    bool isLogging = true;
    bool launchesDeferredDeepLinks = false;
  };

  /// Events count only once the service has been started.
  void Track(std::string eventToken) {
    if (startedWith) events.push_back(std::move(eventToken));
  }

  std::optional<Configuration> startedWith;
  std::vector<std::string> events;
};

}  // namespace platform
