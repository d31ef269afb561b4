#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/window/window.h"
#include "platform/device.h"

int main(int argc, char** argv) try {
  KELMO_APP::Options options;
  CLI::App flags("A drum rhythm game.", "kelmo");
  KELMO_APP::AddFlags(flags, options);
  if (const auto exitCode = KELMO_APP::ParseFlags(flags, argc, argv)) return *exitCode;

  // The window comes first, so that a launch that fails for want of a display leaves nothing on the disk.
  engine::Window window("ケルモ", options.screen);
  const KELMO_APP::Game game(options);
  platform::ConnectDesktop();
  engine::Audio::Instance().OpenDevice();
  window.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "kelmo: {}\n", error.what());
  return EXIT_FAILURE;
}
