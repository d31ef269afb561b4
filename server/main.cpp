/*
 * Runs the local server as a process of its own until SIGINT or SIGTERM arrives. Defaults and
 * command-line options are gathered first, then ServeUntilInterrupted builds the server from them,
 * prints its address and sleeps. The server is a local variable there, so its destructor runs
 * before the process exits. An exception from any of these steps ends in one line on stderr and a
 * failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/local_server.h"

namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder is relative to the
// working directory.
std::filesystem::path DefaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && *data != '\0') return std::filesystem::path(data) / "kelmo";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/kelmo";
}

void ServeUntilInterrupted(const server::Options& options) {
  // Blocked before the server's threads start, so that they inherit the mask and only this one gets the signal.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const server::LocalServer server(options);
  fmt::print("Listening on {}\n", server.Url());
  // Output to a pipe is buffered in full, so without the flush a program waiting for the address
  // would not see it.
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  // From <root>/build/<preset>/<program>, the three steps up give build/<preset>, build and then
  // the root.
  const auto root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
  std::filesystem::path dataDir = DefaultDataDir();
  server::Options options{
      .settingsFile = root / "config/local.json", .contentFolder = root / "build/content/server", .port = 8780};

  CLI::App app("The game's local server on its own, for several profiles to share: start each with --server URL.");
  app.add_option("--port", options.port, "Port on the loopback interface; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--data-dir", dataDir, "Folder whose server/ holds the accounts")->capture_default_str();
  app.add_option("--settings", options.settingsFile, "The game's settings")->capture_default_str();
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("kelmo-server: {}\n", error.what()); });
  CLI11_PARSE(app, argc, argv);

  // Set only after parsing, so that --data-dir has its effect.
  options.dataFolder = dataDir / "server";
  ServeUntilInterrupted(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "kelmo-server: %s\n", error.what());
  return EXIT_FAILURE;
}
