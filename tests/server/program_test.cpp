/*
 * Runs the real server program from a shell, asks it for the time with curl and stops it with a
 * signal.
 */
#include <fmt/format.h>

#include <cstdio>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

using Program = ServerFixture;

TEST_F(Program, TellsCurlTheTimeAndStopsOnASignal) {
  const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("kelmo-server");
  // Port 0 lets the system choose, so read waits for the printed address. The final wait hands on
  // the server's exit status, so pclose gives 0 only after an orderly stop.
  const std::string script =
      fmt::format(R"(
      cd '{}' && mkfifo output
      '{}' --port 0 --data-dir alone --settings '{}' > output &
      read -r _ _ url < output
      curl --silent --noproxy '*' --request POST "$url/apif/7009d507284e8afbad0.php"
      kill $! && wait $!)",
                  _folder.string(), program.string(), std::filesystem::absolute(_options.settingsFile).string());
  FILE* shell = popen(script.c_str(), "r");
  std::string output(1000, '\0');
  output.resize(std::fread(output.data(), 1, output.size(), shell));
  EXPECT_EQ(pclose(shell), 0);
  EXPECT_THAT(output, testing::ContainsRegex(R"("datetime":"[0-9]{14}")"));
  EXPECT_TRUE(std::filesystem::exists(_folder / "alone/server/accounts.sqlite"));
}

}  // namespace
}  // namespace server
