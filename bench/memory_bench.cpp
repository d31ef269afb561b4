/*
 * Compares the process's resident memory after fifty plays with that after five. Each round goes
 * from song selection through the play and its result and back, turning down what is offered on
 * the way. Taking the baseline after the fifth play keeps what the first ones load once from
 * counting as growth.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "bench/budget.h"
#include "drive/driver.h"

namespace {

using drive::SceneCategory;

// The second figure of statm is the resident size in pages; the budget uses only a ratio, so the
// unit cancels out.
double ResidentPages() {
  double size = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident;
}

/// Declines whatever is offered, until song selection has nothing in front of it.
void ReturnToSongSelection(drive::Driver& driver) {
  constexpr int MostTaps = 300;
  for (int taps = 0; !driver.CanTap("Course_Easy"); ++taps) {
    if (taps == MostTaps) driver.Fail("found no way back to song selection");
    // Only the question about moving to song selection gets a yes.
    const char* answer = driver.HasText("選曲画面に移動します") ? "はい" : "いいえ";
    // The order matters: only the first label found is tapped, and then the screen is looked at
    // afresh.
    for (const char* label : {"広告をとじる", "いまはいい", answer, "とじる", "ＯＫ", "タップでスキップ", "つぎへ"}) {
      if (const auto control = drive::FindControl(label)) {
        driver.TapAt(control->point);
        break;
      }
    }
    driver.Seconds(0.5);
  }
}

const bench::Budget growth("memory_growth_50_plays", 1.05, [] {
  drive::Driver driver;
  driver.Run("run first_launch.drive");
  double afterFive = 0;
  for (int play = 1; play <= 50; ++play) {
    driver.Tap("Course_Easy");
    driver.Tap("Start");
    driver.Run("tap-if そのまま演奏");
    driver.WaitScene(SceneCategory::MelodyPlay);
    driver.Drum();
    driver.WaitScene(SceneCategory::MelodyPlayResult);
    ReturnToSongSelection(driver);
    driver.Requests();  // The server keeps them until asked.
    if (play == 5) afterFive = ResidentPages();
  }
  return ResidentPages() / afterFive;
});

}  // namespace
