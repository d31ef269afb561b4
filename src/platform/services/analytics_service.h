#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The analytics service. On the desktop it keeps what it is told in memory and sends nothing.
struct AnalyticsService {
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    bool operator==(const Parameter&) const = default;
  };
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
    bool operator==(const Event&) const = default;
  };

  void Log(Event event) {
    if (isCollecting) events.push_back(std::move(event));
  }

  bool isCollecting = false;
  std::chrono::minutes sessionTimeout{0};
  std::string userId;
  std::map<std::string, std::string> userProperties;
  std::vector<Event> events;
};

}  // namespace platform
