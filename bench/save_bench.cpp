/*
 * Times the sealing of the user's data when it holds a thousand songs. Each song gets a download
 * record and a high score in every course beforehand, outside the timed part.
 */
#include "bench/budget.h"
#include "data/save/record_file.h"
#include "data/user/user_information.h"
#include "platform/settings.h"

namespace KELMO_APP {
namespace {

double SealThousandSongsMs() {
  const App app;
  platform::Settings::Current() = platform::Settings::Load(ProjectRoot() / "config/local.json");
  for (int song = 0; song < 1000; ++song) {
    // Ids run from song0000 to song0999, so no record replaces another.
    const std::string id = fmt::format("song{:04}", song);
    UserInformation::DownloadMelodyProperty().SetDownloadRecord(id, true);
    for (int course = 0; course < MelodyDifficultyCount; ++course) {
      UserInformation::HiScoreProperty().SetHiScore(
          {.Name = id, .Course = course, .Score = 987'650, .Perfect = 612, .Good = 48, .MaxCombo = 660});
    }
  }
  // `DoNotOptimize` keeps the unused result, and with it the work, from being dropped.
  return bench::MedianMs(21, [] { benchmark::DoNotOptimize(Seal(UserInformation::Instance())); });
}

const bench::Budget saveBudget("save_1000_songs_ms", 30, SealThousandSongsMs);

}  // namespace
}  // namespace KELMO_APP
