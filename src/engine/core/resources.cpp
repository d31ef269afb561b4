/*
 * Reads whole files from a content folder found relative to the running program, and keeps
 * templates by path in the app's Resources instance.
 */
#include "engine/core/resources.h"

#include <fstream>

#include "engine/core/app.h"

namespace engine {

namespace fs = std::filesystem;

fs::path ProjectRoot() {
  // Three parents drop the program name, the preset and the build folder: /a/build/x/game gives
  // /a.
  static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
  return root;
}

fs::path ContentRoot() { return ProjectRoot() / "build" / "content"; }

Bytes ReadFile(const fs::path& file) {
  // file_size throws by itself when the file is missing, before the stream is opened.
  Bytes bytes(fs::file_size(file));
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

fs::path Resources::PathOf(std::string_view path) { return ContentRoot() / "resources" / path; }

bool Resources::Exists(std::string_view path) { return fs::exists(PathOf(path)); }

Bytes Resources::LoadBytes(std::string_view path) { return ReadFile(PathOf(path)); }

std::string Resources::LoadText(std::string_view path) {
  const Bytes bytes = LoadBytes(path);
  return {bytes.begin(), bytes.end()};
}

void Resources::Register(std::string path, Template<Component> build) {
  App::Get<Resources>()._templates.insert_or_assign(std::move(path), std::move(build));
}

Task<Template<Component>> Resources::LoadTemplate(std::string path) {
  // The lookup follows the wait, so a template registered in the meantime is still found.
  co_await NextFrame();
  const auto& templates = App::Get<Resources>()._templates;
  const auto found = templates.find(path);
  co_return found == templates.end() ? nullptr : found->second;
}

}  // namespace engine
