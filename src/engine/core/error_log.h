#pragma once

#include <optional>
#include <string>

namespace engine {

/// Lets whoever runs the frames learn of an uncaught error without taking the hook from the game. A singleton.
struct ErrorLog {
  /// The message of the first error since this was last emptied.
  std::optional<std::string> first;
};

}  // namespace engine
