/*
 * Plays the game by weighted chance, where each move becomes a script line. Move picks the kind of
 * step, and Do journals each line, runs it through the driver and then calls NoteScene. A change
 * of scene resets the input counts and credits the controls chosen last, which Choose weighs
 * through Appeal from then on. The counts decide when trouble is held back and when CheckProgress
 * fails the run. Lasting faults stay on until EndTrouble.
 */
#include "drive/monkey.h"

#include "engine/graphics/blank_pictures.h"
#include "play/core/kelmo_core_handler.h"
#include "server/local_server.h"

namespace drive {
namespace {

using namespace engine;

/// Longer than any song, during which the UI may take no input.
constexpr double DeadScreenSeconds = 300;
constexpr std::size_t RememberedMoves = 30;
/// So many choices share the credit for a change of scene: a song, say, its course and the start button.
constexpr std::size_t TrailLength = 3;

/// How many inputs it may take to get somewhere.
struct Limit {
  /// From here on nothing goes wrong and nothing restarts, so that the game has no excuse.
  int fair;
  // Beyond this the run fails.
  int stuck;
};
// The 61st input without a change of scene stops new trouble, and the 1501st fails the run.
constexpr Limit ToLeaveAScene{60, 1500};
constexpr Limit ToReachSongSelection{400, 4000};

constexpr int Day = 24 * 60 * 60;

std::string PointOf(const Control& control) { return fmt::format("{:.0f} {:.0f}", control.point.x, control.point.y); }

std::string Describe(const Control& control) { return control.name + " " + control.label; }

std::string TapLine(const Control& control) { return fmt::format("tap {}  # {}", PointOf(control), Describe(control)); }

/// A play is several right choices away, which chance alone would seldom make.
double Lure(const Control& control) {
  // Beside nine plain controls of equal appeal, this one is chosen 40 times in 49.
  if (control.name == "Start" || control.name == "Play") return 40;
  return control.name.starts_with("Course_") ? 3 : 1;
}

std::vector<std::string> EventIds() {
  std::vector<std::string> ids;
  for (const auto& file : std::filesystem::directory_iterator(ProjectRoot() / "server" / "data" / "events")) {
    ids.push_back(file.path().stem());
  }
  // The directory is listed in no fixed order, so without sorting the same seed could pick other
  // events.
  std::ranges::sort(ids);
  return ids;
}

}  // namespace

// Scenes without a visit are listed with 0, so that gaps show.
std::string MonkeyReport::Summary() const {
  std::vector<std::string> scenes;
  for (int number = 1; number < static_cast<int>(SceneCategory::SceneEnd); ++number) {
    const auto found = visits.find(SceneCategory(number));
    scenes.push_back(fmt::format("{}={}", ToString(SceneCategory(number)), found != visits.end() ? found->second : 0));
  }
  return fmt::format("inputs={} faults={} restarts={} quits={} {}", inputs, faults, restarts, quits,
                     fmt::join(scenes, " "));
}

// The journal is opened for appending, so earlier runs stay in it. The record watch takes its
// first snapshot here, so the user data must be readable by now.
Monkey::Monkey(Driver& driver, std::mt19937& dice, bool hasServer)
    : _driver(driver),
      _dice(dice),
      _hasServer(hasServer),
      _record(driver),
      _journal(driver.DataDirectory() / "monkey.drive", std::ios::app),
      _lastAlive(Time::Now()) {}

MonkeyReport Monkey::Play(int inputs) {
  try {
    // It goes on past its count until the screen has shown that it still takes input.
    while (_report.inputs < inputs || _isDead) Move();
    // Leaves the network and the server working for whatever the caller does next.
    EndTrouble();
    App::Forget<BlankPictures>();
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}\nthe last moves:\n{}\nso far: {}", failure.what(), fmt::join(_recent, "\n"),
                              _report.Summary()));
  }
  return _report;
}

// After the checks, the first branch whose dice fall takes the whole step. A branch that returns
// skips the pause at the end.
void Monkey::Move() {
  if (_driver.HasQuit()) {
    ++_report.quits;
    Restart();
  }
  const std::vector<Control> controls = _driver.Controls();
  CheckProgress(controls);
  if (Chance(5)) _drawList.BuildScreen(Screen::Size());  // The driver itself never draws.

  // Asked on each move, even when the answer is not needed, because it compares the chart's time
  // with that of the last call.
  const bool isPlaying = IsChartRunning();
  if (isPlaying && Chance(50)) return Drum();
  if (IsHeldUp()) {
    EndTrouble();
  } else if (Chance(4)) {
    return MakeTrouble(isPlaying);
  }
  if (!controls.empty() && Chance(12)) return TapTwice(Choose(controls));
  // A screen that is busy gets an input now and then too.
  if (!controls.empty() || Chance(20)) {
    // An impatient player goes on without looking again.
    do {
      // The list is not read again, so later inputs aim at where the controls were before the
      // first. At 58 percent a burst has about 2.4 inputs on average.
      Send(NextInput(controls));
    } while (Chance(58) && !_driver.HasQuit());
  }
  Pause(controls.empty());
}

void Monkey::Drum() {
  if (Chance(12)) return Send("key Escape");  // The pause button is no control.
  const int seconds = 1 + Below(30);
  // Goes through Do and not Send, so that drumming through a long song does not use up the inputs
  // allowed per scene. Half of the choices are on time.
  Do(fmt::format("drum-roughly {} {}", seconds, OneOf({"0", "0", "0", "40", "-40", "90"})));
}

/// Some things are selected by one tap and opened by the next.
void Monkey::TapTwice(const Control& control) {
  Send(TapLine(control));
  Do("slow-frames 6");
  // Reads the controls afresh, since the first tap may have moved this one. If it is gone, there
  // is no second tap.
  for (const Control& again : _driver.Controls()) {
    if (again.node == control.node) Send(TapLine(again));
  }
  Do("slow-frames 6");
}

// Only what passes here counts towards the length of the run and the limits on progress. Waiting
// and trouble go straight to Do.
void Monkey::Send(const std::string& input) {
  ++_report.inputs;
  Do(input);
}

void Monkey::Do(const std::string& line) {
  // Flushed before the line runs, so that the journal still ends with it if the game crashes.
  _journal << line << std::endl;
  _recent.push_back(line);
  if (_recent.size() > RememberedMoves) _recent.pop_front();
  _driver.Run(line);
  NoteScene();
}

/// Short pauses catch a screen half way; slow frames get further for the same work.
void Monkey::Pause(bool isWaiting) {
  Do(!isWaiting && Chance(40) ? fmt::format("frames {}", Below(8)) : fmt::format("slow-frames {}", 1 + Below(5)));
}

void Monkey::Restart() {
  // The record is compared from before to after, so a restart must not go to Do directly.
  _record.AcrossRestart([this] { Do("restart"); });
  // Time spent restarting does not count as a dead screen.
  _lastAlive = Time::Now();
  if (Chance(95)) App::Provide<BlankPictures>();
}

// Is it getting anywhere?

void Monkey::NoteScene() {
  const SceneCategory scene = _driver.Scene();
  // Undefined leaves the noted scene alone, so going from a scene through Undefined and back is no
  // change.
  if (scene == _scene || scene == SceneCategory::Undefined) return;
  _record.OnSceneChange(std::exchange(_scene, scene));
  _journal << "# " << ToString(scene) << '\n';
  // Must count before a control gets the scene into its leadsTo, because Appeal looks up each such
  // scene with at() and divides by its visits.
  ++_report.visits[scene];
  // Emptying the trail gives each choice credit for one change of scene only.
  for (Experience* control : std::exchange(_trail, {})) control->leadsTo.insert(scene);
  _inputsAtSceneChange = _report.inputs;
  if (scene == SceneCategory::MelodySelectV6) _inputsAtSongSelection = _report.inputs;
}

void Monkey::CheckProgress(const std::vector<Control>& controls) {
  // One look without controls is enough to keep Play going past its count, but failure takes more
  // than 300 seconds without any. A control or a restart starts that time again.
  _isDead = controls.empty();
  if (!_isDead) _lastAlive = Time::Now();
  if (Time::Now() - _lastAlive > DeadScreenSeconds) _driver.Fail("the screen takes no input");
  if (_report.inputs - _inputsAtSceneChange > ToLeaveAScene.stuck) _driver.Fail("no input leads out of this scene");
  if (_report.inputs - _inputsAtSongSelection > ToReachSongSelection.stuck)
    _driver.Fail("song selection is out of reach");
}

bool Monkey::IsHeldUp() const {
  return _report.inputs - _inputsAtSceneChange > ToLeaveAScene.fair ||
         _report.inputs - _inputsAtSongSelection > ToReachSongSelection.fair;
}

bool Monkey::IsChartRunning() {
  const auto* core = KELMO_APP::Scene::MelodyPlay::KelmoCoreHandler::Find();
  if (!core || _scene != SceneCategory::MelodyPlay) return false;
  // Stores the new time and compares it with the old one, so a chart that stands still between two
  // calls is not running.
  return std::exchange(_chartTime, core->CurrentTime()) != core->CurrentTime();
}

// Inputs

std::string Monkey::NextInput(const std::vector<Control>& controls) {
  int roll = Below(100);
  // Cuts slices off one roll, so the percentages add up. A roll of 70 misses the 68, leaves 2 and
  // falls within the next 5.
  const auto share = [&](int percent) { return (roll -= percent) < 0; };
  // Without controls this slice and the next are not taken from the roll, so a tap anywhere rises
  // from 9 percent to 82.
  if (!controls.empty() && share(68)) return TapLine(Choose(controls));
  if (!controls.empty() && share(5)) {
    const Control& first = controls[Below(controls.size())];
    const Control& second = controls[Below(controls.size())];
    return fmt::format("tap-both {} {}  # {} + {}", PointOf(first), PointOf(second), Describe(first), Describe(second));
  }
  if (share(11)) {
    const std::string from = !controls.empty() && Chance(50) ? PointOf(controls[Below(controls.size())]) : AnyPoint();
    return fmt::format("drag {} {}", from, AnyPoint());
  }
  if (share(3)) return "key Escape";
  if (share(2)) return "key " + OneOf({"D", "F", "J", "K", "Return", "Backspace"});
  if (share(2)) return "type " + OneOf({"Taro", "123456789012", "a&b=c\"<%>", "たぬき"});
  return "tap " + AnyPoint();
}

// The result refers into the given list, which must outlive it.
const Control& Monkey::Choose(const std::vector<Control>& controls) {
  std::vector<double> weights;
  for (const Control& control : controls) {
    // Creates an empty entry for a control not met before. The scene is part of the key, so a
    // button with the same text elsewhere is learnt separately.
    weights.push_back(Lure(control) * Appeal(_experience[{_scene, Describe(control)}]));
  }
  const Control& chosen = controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_dice)];

  // A map does not move its entries as it grows, so the pointers in the trail stay valid.
  ++_trail.emplace_back(&_experience[{_scene, Describe(chosen)}])->uses;
  if (_trail.size() > TrailLength) _trail.pop_front();
  return chosen;
}

/// Favours what it has seldom tried, and what has led to a scene that it seldom sees.
double Monkey::Appeal(const Experience& control) const {
  // An untried control gets 1, and one used three times gets 0.5.
  const double novelty = 1 / std::sqrt(1 + control.uses);
  // The minimum below needs at least one scene.
  if (control.leadsTo.empty()) return novelty;
  const auto visitsOf = [this](SceneCategory scene) { return _report.visits.at(scene); };
  const int rarest = std::ranges::min(control.leadsTo | std::views::transform(visitsOf));
  const int commonest = std::ranges::max(_report.visits | std::views::values);
  // With 40 visits to the commonest scene and 2 to the rarest, the factor is 5. Equal visits would
  // give 0.25, which is raised to 0.5, so that no control drops out.
  return novelty * std::clamp(0.25 * commonest / rarest, 0.5, 8.0);
}

std::string Monkey::AnyPoint() {
  // Drawn in a statement of its own, since the order in which arguments are evaluated is not fixed
  // and a seed should give the same point.
  const int x = Below(static_cast<std::size_t>(Screen::Size().x));
  return fmt::format("{} {}", x, Below(static_cast<std::size_t>(Screen::Size().y)));
}

// Trouble

void Monkey::MakeTrouble(bool isPlaying) {
  if (_isTroubled && Chance(50)) return EndTrouble();
  if (Chance(10)) {
    if (_isDead && !isPlaying) return;  // A restart would hide a screen that is stuck.
    ++_report.restarts;
    return Restart();
  }
  ++_report.faults;
  if (Chance(20)) {
    Do("background");
    // Mostly fewer than 6000 frames, but one time in ten up to 299,999.
    Do(fmt::format("frames {}", Below(Chance(10) ? 300'000 : 6000)));
    return Do("foreground");
  }
  if (Chance(12)) return Do("advert " + OneOf({"finish", "skip", "fail", "hang"}));
  // Set only for what lasts. A spell in the background has already ended by its own second line.
  _isTroubled = true;
  _hasServer&& Chance(80) ? MakeServerTrouble() : Do("network off");
}

void Monkey::MakeServerTrouble() {
  int roll = Below(100);
  const auto share = [&](int percent) { return (roll -= percent) < 0; };
  // Without an account the first two slices are left out, and their share falls to the faults at
  // the end.
  const bool hasAccount = !_driver.Server().PlayerNumbers().empty();
  if (hasAccount && share(1)) return Do("server delete-account");
  if (hasAccount && share(8)) return Do(fmt::format("server points {} {}", OneOf(EventIds()), Below(3000)));
  // Moves from a day back to almost 3 days ahead, or one time in five to almost 29 days ahead.
  if (share(15)) return Do(fmt::format("server clock {:+}", Below(Chance(20) ? 30 * Day : 4 * Day) - Day));
  if (share(5)) return Do("server forget-keywords");
  if (share(3)) return Do("server update " + OneOf({"offered", "required"}));

  // Takes 25 of what is left of the roll, which is 68 with an account and 77 without.
  const bool isFile = share(25);
  const std::string target = isFile ? OneOf({"/", "/songs/", "/prizes/", "/events/"}) : "*";
  // Result codes are sent only for the target "*", and files get broken transfers, statuses or
  // bodies.
  const std::string effect = isFile || Chance(50)
                                 ? OneOf({"cut", "cut", "status 503", "status 404", "status 204", "body {"})
                                 : "code " + OneOf({"100", "101", "102", "900", "988", "999"});
  Do(fmt::format("server fault {} times {} {}", target, OneOf({"1", "1", "2", "5"}), effect));
}

void Monkey::EndTrouble() {
  // Does nothing unless trouble is on, so it may be called at any time.
  if (!std::exchange(_isTroubled, false)) return;
  Do("network on");
  if (!_hasServer) return;
  Do("server clear");
  Do("server update none");
}

}  // namespace drive
