#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/resources.h"

namespace CLI {
class App;
}

namespace KELMO_APP {

/// How the game is launched.
struct Options {
  engine::Vec2 screen{1136, 640};
  /// The user's own data folder when empty.
  std::filesystem::path dataDirectory;
  std::filesystem::path settingsFile = engine::ProjectRoot() / "config" / "local.json";
  /// Another game server's address; when empty, the game runs its own.
  std::string server;
  std::optional<std::uint32_t> seed;
  /// Frames do not take real time, so the local server's clock has to follow them.
  bool isVirtualTime = false;
};

/// Adds the flags that every program running the game takes.
void AddFlags(CLI::App& flags, Options& options);

/// Gives the exit code when the program should end here: after `--help`, or after a bad flag, which is named.
std::optional<int> ParseFlags(CLI::App& flags, int argc, char** argv);

}  // namespace KELMO_APP
