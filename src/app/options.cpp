/*
 * Turns the command line into an Options value, or into an exit code. AddFlags binds the flags to
 * the fields by reference, so the options must outlive the parse; ParseFlags then runs it, which
 * is when the setter and the check here are called. Their complaints come back as parse errors,
 * which ParseFlags prints and converts.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/http/url.h"

namespace KELMO_APP {
namespace {

engine::Vec2 ParseScreen(const std::string& text) {
  int width = 0;
  int height = 0;
  char cross = 0;
  std::istringstream in(text);
  in >> width >> cross >> height;
  // The text must end right after the height's digits: "1136x640" leaves the stream at its end,
  // while "1136x640px" does not and is refused.
  if (!in || !in.eof() || cross != 'x' || height < 240 || width < height || width > 8192) {
    throw CLI::ValidationError("--screen", "expected a landscape size such as 1136x640");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

/// The complaint about a server's address, or nothing.
std::string CheckServer(const std::string& text) {
  const auto url = engine::Url::Parse(text);
  if (url && (url->scheme == "https" || url->IsLoopback())) return {};
  return "expected an https address, or an http one on this machine";
}

}  // namespace

void AddFlags(CLI::App& flags, Options& options) {
  const auto setScreen = [&options](const std::string& text) { options.screen = ParseScreen(text); };
  flags.add_option_function<std::string>("--screen", setScreen, "The device's screen (1136x640)")->type_name("WxH");
  flags.add_option("--data-dir", options.dataDirectory, "Where saves, downloads and pictures go")->type_name("DIR");
  flags.add_option("--settings", options.settingsFile, "The build settings (config/local.json)")->type_name("FILE");
  flags.add_option("--server", options.server, "A game server to use instead of the built-in one")
      ->type_name("URL")
      ->check(CheckServer);
}

std::optional<int> ParseFlags(CLI::App& flags, int argc, char** argv) {
  flags.failure_message([](const CLI::App* app, const CLI::Error& error) {
    return fmt::format("{}: {}\n", app->get_name(), error.what());
  });
  try {
    flags.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // CLI11 prints the help or the failure message here, and gives 0 for help.
    return flags.exit(error);
  }
}

}  // namespace KELMO_APP
