/*
 * Runs the built program through a shell with bad flags, bad settings files or no display, and
 * checks that it fails, complains in exactly one line that names the cause, and creates no data
 * folder.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pack/frame/scratch.h"

namespace {

namespace fs = std::filesystem;

TEST(Launch, BadInputGivesOneLineAndLeavesTheDiskAlone) {
  const pack::Scratch folder;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program runs.
  std::ofstream(folder / "broken.json") << "{";
  const fs::path program = fs::canonical("/proc/self/exe").replace_filename("kelmo");

  const struct {
    const char* videoDriver;
    const char* flags;
    const char* complaint;
  } cases[] = {{"offscreen", "--data-dir data --colour", "--colour"},
               {"offscreen", "--data-dir data --screen 640", "--screen"},
               {"offscreen", "--data-dir data --server http://example.com", "--server"},
               {"offscreen", "--data-dir data --settings absent.json", "absent.json"},
               {"offscreen", "--data-dir data --settings broken.json", "broken.json"},
               {"offscreen", "--data-dir broken.json/data", "cannot create"},
               {"", "--data-dir data", "no display"}};
  for (const auto& [videoDriver, flags, complaint] : cases) {
    // popen reads standard output alone, hence `2>&1`. The emptied display variables keep a
    // desktop session from upsetting the last case, and the timeout ends a program that starts
    // after all.
    const std::string command =
        fmt::format("cd '{}' && DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER={} timeout 30 '{}' {} 2>&1",
                    folder.Path().string(), videoDriver, program.string(), flags);
    FILE* shell = popen(command.c_str(), "r");
    std::string output(4000, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), shell));
    EXPECT_NE(pclose(shell), 0) << flags;
    EXPECT_THAT(output, testing::HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_FALSE(fs::exists(folder / "data")) << flags;
  }
}

}  // namespace
