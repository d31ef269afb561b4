/*
 * Feeds SDL events to a real window on an offscreen driver and reads what arrives as input, and
 * checks how the frame pacer smooths measured times. The window test queues its events beforehand,
 * with the quit last so that Run returns.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/window/frame_pacer.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

struct PauseWatcher : Component {
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
  std::vector<bool> seen;
};

using WindowTest = Stage;

TEST_F(WindowTest, TurnsEventsIntoInputUntilItIsClosed) {
  // Has to be set before the window starts SDL's video, which reads it then.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Half the screen's size, with bars of 100 pixels above and below.
  Window window("", {568, 520});
  const auto& watcher = canvas.Add<PauseWatcher>();
  const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
  push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  // Motion without a button held must not become a touch; one touch is expected at the end.
  push({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 110}});
  push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  push({.type = SDL_QUIT});
  window.Run();

  EXPECT_THAT(watcher.seen, testing::ElementsAre(true, false));
  EXPECT_TRUE(Input::WasPressed(Key::Back));
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].id, 0);
  // The middle of the clicked pixel is (100.5, 110.5). Less the bar of 100 and doubled, that is
  // 201 across and 21 down, and 640 - 21 = 619 from the bottom.
  EXPECT_LT((Input::Touches()[0].position - Vec2{201, 619}).Length(), 0.01);
}

TEST(FramePacer, EvensOutJitterWithoutLosingTime) {
  using std::chrono::microseconds;
  FramePacer pacer;
  const FramePacer::Clock::time_point start(std::chrono::hours(1));
  pacer.Measure(start);
  double sum = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    // The jitter runs through 0.9, 1.8 and 0 ms, so raw steps are 17.583 or 14.883 ms. The pacer
    // must stay within 0.3 ms of its period, yet add up to the true time.
    const double step = pacer.Measure(start + microseconds(frame * 16'683 + frame % 3 * 900));
    EXPECT_NEAR(step, FramePacer::Period, 0.0003);
    sum += step;
  }
  EXPECT_NEAR(sum, 600 * 0.016683, 0.002);
  // A long gap is passed on in full, and settles whatever the smoothing still owed.
  EXPECT_NEAR(sum + pacer.Measure(start + std::chrono::seconds(30)), 30, 1e-6);
}

}  // namespace
}  // namespace engine
