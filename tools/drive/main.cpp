/*
 * Parses the flags into one options object and lets the driver run standard input as a script,
 * with results on standard output.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "engine/graphics/fonts.h"
#include "platform/storage.h"

int main(int argc, char** argv) {
  CLI::App flags("Plays the game off screen, by commands from standard input (see docs/driver.md).", "kelmo-drive");
  KELMO_APP::Options options;
  KELMO_APP::AddFlags(flags, options);
  flags.add_option("--seed", options.seed, "Seeds the game's chance and the monkey (1)")->type_name("N");
  // Holds an exit code only when the program should end here, before fonts and data folder are
  // looked at.
  if (const auto exitCode = KELMO_APP::ParseFlags(flags, argc, argv)) return *exitCode;

  try {
    engine::Fonts::RequireInstalled();
    if (options.dataDirectory.empty()) options.dataDirectory = platform::Storage::DefaultDataDirectory();
    drive::Driver(options).RunScript(std::cin, &std::cout);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelmo-drive: {}\n", error.what());
    return 1;
  }
}
