#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// The checkout, found from the running program, which lies in build/<preset>/.
std::filesystem::path ProjectRoot();

/// Where the packer puts the built content.
std::filesystem::path ContentRoot();

/// Throws when the file cannot be read.
Bytes ReadFile(const std::filesystem::path& file);

/// What the game loads by path: built files below `ContentRoot()/resources`, and registered templates.
class Resources {
 public:
  static std::filesystem::path PathOf(std::string_view path);
  static bool Exists(std::string_view path);
  static Bytes LoadBytes(std::string_view path);
  static std::string LoadText(std::string_view path);

  static void Register(std::string path, Template<Component> build);
  /// Ends on a later frame; gives an empty template when none is registered under the path.
  static Task<Template<Component>> LoadTemplate(std::string path);

 private:
  std::map<std::string, Template<Component>> _templates;
};

}  // namespace engine
