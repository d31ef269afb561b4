#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "drive/screen_reader.h"
#include "framework/scene/scene_category.h"
#include "pack/frame/scratch.h"

namespace drive {

using KELMO_APP::Scene::Base::SceneCategory;

/// Something that the driver could not do. The message ends with what was on the screen.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the monkey did, and how often it entered each scene.
struct MonkeyReport {
  /// Every figure as NAME=NUMBER, on one line.
  std::string Summary() const;

  int inputs = 0;
  int faults = 0;
  int restarts = 0;
  int quits = 0;
  std::map<SceneCategory, int> visits;
};

/// Plays the real game off screen, on virtual time, as a player would. Points are pixels from the top left corner.
///
/// Whatever waits throws a `Failure` when its time runs out, and at once when the game quits or meets an error that
/// nothing caught (the kind that raises the system-error dialog); a test that expects one calls `WaitError`.
class Driver {
 public:
  static constexpr int FramesPerSecond = 60;
  /// How long a wait lasts at most, in virtual seconds.
  static constexpr double Patience = 60;

  /// Launches the game but runs no frame yet. Without a data folder it uses a temporary one; without a seed, 1.
  explicit Driver(KELMO_APP::Options options = {});

  // Time

  void Frames(int count = 1);
  /// Frames of a tenth of a second, as on a device that struggles.
  void SlowFrames(int count);
  void Seconds(double seconds);
  /// Returns at once when the test already holds. `what` names the wait in a failure.
  void WaitUntil(const std::function<bool()>& test, std::string_view what = "a condition", double seconds = Patience);
  /// Until the scene is live and uncovered.
  void WaitScene(SceneCategory scene, double seconds = Patience);
  void WaitText(std::string_view part, double seconds = Patience);
  void WaitTextGone(std::string_view part, double seconds = Patience);
  /// Until the control is tappable and has stopped moving.
  Control WaitControl(std::string_view labelOrName, double seconds = Patience);
  /// Until an error goes uncaught; gives its message, and lets later waits go on.
  std::string WaitError(double seconds = Patience);

  /// Runs a task of the game's to its end, and gives its result or throws its error.
  template <class T>
  T Await(engine::Task<T> task, double seconds = Patience);

  // Input

  /// Waits for the control, then presses for one frame and releases in the next.
  void Tap(std::string_view labelOrName, double seconds = Patience);
  void TapAt(engine::Vec2 point);
  /// Two fingers, down and up in the same frames.
  void TapBoth(engine::Vec2 first, engine::Vec2 second);
  /// Moves at an even pace for `frames`. Resting before the release makes a drag that does not fling.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 15, int restFrames = 0);
  /// Posts one touch event, for the next frame.
  void Touch(engine::TouchPhase phase, engine::Vec2 point, int id = 0);
  /// By SDL's name: "Escape" is the back key.
  void Key(const std::string& name);
  void Type(const std::string& text);
  /// Plays the running chart by touches, that late against the music, until the scene changes.
  void Drum(float offsetMs = 0);
  /// The same until the test holds, which is tried once a frame.
  void DrumUntil(const std::function<bool()>& test, float offsetMs = 0);
  /// The same at a third of the frame rate, until the scene changes or the time is up.
  void DrumRoughly(double seconds, float offsetMs);

  // The screen

  SceneCategory Scene() const;
  bool HasText(std::string_view part) const { return IsTextVisible(part); }
  bool CanTap(std::string_view labelOrName) const { return FindControl(labelOrName).has_value(); }
  std::vector<std::string> Texts() const { return VisibleTexts(); }
  std::vector<Control> Controls() const { return TappableControls(); }
  /// The scene, the texts and the controls, as one line of JSON.
  std::string Look() const;
  void Screenshot(const std::filesystem::path& file) const;
  bool HasQuit() const;

  // The device and the world outside

  /// Kills the game and launches it again. The server runs on, and the network stays as it was.
  void Restart();
  /// In the background time passes, but no frame runs.
  void Background();
  void Foreground();
  void SetNetwork(bool on);
  /// Throws when the game talks to another server.
  server::LocalServer& Server() const;
  /// The endpoints and files that the server was asked for since the last call.
  std::vector<std::string> Requests() const;
  const std::filesystem::path& DataDirectory() const { return _game.GetOptions().dataDirectory; }

  // Scripts

  /// Runs one line of a script and gives its answer, which is empty for a blank line or a comment.
  std::string Run(std::string_view line);
  /// Runs every line, and writes each answer to `answers` if given. A failure names its line.
  void RunScript(std::istream& script, std::ostream* answers = nullptr);
  /// A relative path counts from tools/drive/scripts.
  void RunScript(const std::filesystem::path& file);
  /// Makes that many random inputs, with faults in between; see monkey.h.
  MonkeyReport Monkey(int count);

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  KELMO_APP::Options Complete(KELMO_APP::Options options);
  void Step(int ticks = 1);
  void FailOnError() const;

  std::optional<pack::Scratch> _scratch;
  KELMO_APP::Game _game;
  std::mt19937 _monkeyDice;
  /// Frames that have passed in the background.
  std::int64_t _missedFrames = 0;
};

template <class T>
T Driver::Await(engine::Task<T> task, double seconds) {
  using Result = std::optional<std::conditional_t<std::is_void_v<T>, engine::Unit, T>>;
  constexpr auto run = [](engine::Task<T> awaited, Result* result, std::exception_ptr* error) -> engine::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await awaited;
      } else {
        result->emplace(co_await awaited);
      }
    } catch (...) {
      *error = std::current_exception();
    }
  };
  Result result;
  std::exception_ptr error;
  engine::Object scope;
  const engine::Handle routine = scope.Start(run(std::move(task), &result, &error));
  WaitUntil([&] { return !routine.IsRunning(); }, "a task", seconds);
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

}  // namespace drive
