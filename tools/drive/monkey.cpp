#include <deque>

#include "drive/driver.h"
#include "server/local_server.h"

namespace drive {
namespace {

using engine::Vec2;

/// Longer than any song, during which the UI may take no input.
constexpr int DeadScreenSeconds = 300;
constexpr std::size_t RememberedMoves = 30;

/// Chooses the next move. Each is a line of a script, so that a failure can be retold and replayed.
class Dice {
 public:
  explicit Dice(std::mt19937& generator) : _generator(generator) {}

  int Below(std::size_t end) { return static_cast<int>(_generator() % end); }

  std::vector<std::string> NextMove(const std::vector<Control>& controls) {
    int roll = Below(100);
    const auto chance = [&](int percent) { return (roll -= percent) < 0; };
    if (chance(65)) return {controls.empty() ? "tap " + Point() : TapOneOf(controls)};
    if (chance(8)) return {"tap " + Point()};
    if (chance(10)) return {Drag()};
    if (chance(5)) return {"key Escape"};
    if (chance(2)) return {OneOf({"key D", "key F", "key J", "key K", "key Return", "key Backspace"})};
    if (chance(2)) return {OneOf({"type Taro", "type 123456789012", "type a&b=c\"<%>"})};
    if (chance(2)) return {"background", fmt::format("frames {}", Below(6000)), "foreground"};
    if (chance(2)) return {OneOf({"network off", "network on", "network on", "network on"})};
    if (chance(2)) return {"server fault * " + OneOf({"code 100", "code 900", "status 503", "cut", "body {"})};
    if (chance(1)) return {"advert " + OneOf({"finish", "skip", "fail"})};
    return {Below(3) == 0 ? "restart" : "network on"};
  }

 private:
  std::string OneOf(const std::vector<std::string>& choices) { return choices[Below(choices.size())]; }

  std::string Point() {
    const Vec2 screen = engine::Screen::Size();
    const int x = Below(static_cast<std::size_t>(screen.x));
    return fmt::format("{} {}", x, Below(static_cast<std::size_t>(screen.y)));
  }

  std::string Drag() {
    const std::string from = Point();
    return fmt::format("drag {} {}", from, Point());
  }

  std::string TapOneOf(const std::vector<Control>& controls) {
    const Control& control = controls[Below(controls.size())];
    return fmt::format("tap {:.0f} {:.0f}  # {}", control.point.x, control.point.y,
                       control.label.empty() ? control.name : control.label);
  }

  std::mt19937& _generator;
};

}  // namespace

void Driver::Monkey(int count) {
  Dice dice(_monkeyDice);
  std::deque<std::string> recent;
  const auto play = [&](const std::string& line) {
    if (line.starts_with("server") && !_game.Server()) return;
    recent.push_back(line);
    if (recent.size() > RememberedMoves) recent.pop_front();
    Run(line);
  };

  try {
    // It goes on past its count until the screen has shown that it still takes input.
    for (int made = 0, deadSeconds = 0; made < count || deadSeconds > 0; ++made) {
      if (HasQuit()) play("restart");
      const std::vector<Control> controls = Controls();
      deadSeconds = controls.empty() ? deadSeconds + 1 : 0;
      if (deadSeconds > DeadScreenSeconds) Fail("the screen takes no input");

      for (const std::string& line : dice.NextMove(controls)) {
        // A restart would hide a screen that is stuck.
        if (line != "restart" || deadSeconds == 0) play(line);
      }
      play(fmt::format("frames {}", deadSeconds > 0 ? FramesPerSecond : 1 + dice.Below(30)));
    }
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}\nthe last moves:\n{}", failure.what(), fmt::join(recent, "\n")));
  }
  play("network on");
  play("server clear");
}

}  // namespace drive
