#include <cstdio>

#include "bench/budget.h"
#include "drive/driver.h"

namespace {

using drive::SceneCategory;

constexpr std::array Script{"frames 1", "draw", "wait-scene StartUp", "draw", "tap Screen"};

/// From starting the driver's program to its answer to the last line of the script. Its exit is not waited for.
double ProcessMs(const std::filesystem::path& dataDirectory) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kelmo-drive");
  const std::string command = fmt::format("echo '{}' | '{}' --data-dir '{}'", fmt::join(Script, "\n"), program.string(),
                                          dataDirectory.string());
  std::unique_ptr<FILE, decltype(&pclose)> answers(nullptr, pclose);
  return bench::TimeMs([&] {
    answers.reset(popen(command.c_str(), "r"));
    for (std::size_t lines = 0; lines < Script.size();) {
      const int character = answers ? std::fgetc(answers.get()) : EOF;
      if (character == EOF) throw std::runtime_error("the game did not launch");
      lines += character == '\n';
    }
  });
}

// The process loads its libraries, starts the server and the graphics driver, and decodes, uploads and draws the
// loading screen and the start-up screen. It runs its frames as fast as it can, so the time that they would take on a
// display is added.
const bench::Budget launch("launch_to_tap_ms", 1000, [] {
  drive::Driver driver;
  driver.RunScript(std::filesystem::path("first_launch.drive"));
  driver.Restart();
  driver.WaitScene(SceneCategory::StartUp);

  std::vector<double> samples(5);
  std::ranges::generate(samples, [&] { return ProcessMs(driver.DataDirectory()); });
  return 1000 * engine::Time::Now() + bench::Percentile(std::move(samples), 0.5);
});

}  // namespace
