#include <cstdlib>

#include "bench/budget.h"
#include "drive/driver.h"

namespace {

using drive::SceneCategory;

/// Runs the driver's program until the start-up screen takes its tap.
double ProcessMs(const std::filesystem::path& dataDirectory) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kelmo-drive");
  const std::string command =
      fmt::format("printf 'wait-scene StartUp\\ntap Screen\\n' | '{0}' --data-dir '{1}' > /dev/null", program.string(),
                  dataDirectory.string());
  return bench::MedianMs(5, [&] {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the game did not launch");
  });
}

// The driver runs frames as fast as it can, so the time that they would take on a display is added to the time of the
// whole process. The driver opens no window, so starting the graphics driver and uploading the pictures are left out.
const bench::Budget launch("launch_to_tap_ms", 1000, [] {
  drive::Driver driver;
  driver.RunScript(std::filesystem::path("first_launch.drive"));
  driver.Restart();
  driver.WaitScene(SceneCategory::StartUp);
  return 1000 * engine::Time::Now() + ProcessMs(driver.DataDirectory());
});

}  // namespace
