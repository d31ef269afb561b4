/*
 * Runs outside programs with their output caught in a scratch file, and keeps slow results on disk
 * under a digest of their recipe.
 */
#include "pack/frame/tools.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace pack {

std::string RunTool(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The argument list must end with a null pointer.
  arguments.push_back(nullptr);

  const Scratch scratch;
  const std::string log = scratch / "log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // This must follow the redirection of stdout, or errors would go to the caller's output instead
  // of the log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait while the child still runs, so only other errors end it.
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost " + command[0]);
  }
  std::string output = ReadText(log);
  if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
  return output;
}

Bytes Cached(std::string_view recipe, const std::function<Bytes()>& render) {
  const char* folder = std::getenv("KELMO_PACK_CACHE");
  // An empty variable counts as unset.
  const fs::path file = fs::path(folder && *folder ? folder : "build/pack-cache") / Digest(recipe);
  if (fs::exists(file)) return ReadBytes(file);
  // If this throws, nothing is stored, and the next call tries again.
  Bytes result = render();
  WriteFile(file, AsText(result));
  return result;
}

}  // namespace pack
