/*
 * Runs the game one virtual frame at a time and turns taps, keys and waits into such frames. Input
 * is posted first and takes effect in the Step that follows. Frames and WaitUntil look into the
 * error log around each Step, so an uncaught error surfaces as a Failure that carries the contents
 * of the screen.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>

#include "drive/monkey.h"
#include "engine/core/error_log.h"
#include "engine/graphics/renderer.h"
#include "engine/http/http_client.h"
#include "engine/input/keyboard.h"
#include "framework/scene/root_manager.h"
#include "platform/device.h"
#include "server/local_server.h"

namespace drive {
namespace {

using namespace engine;
using KELMO_APP::Scene::Base::RootManager;

/// A control that pulses never stands still; it is tapped after this many frames.
constexpr int SettlingFrames = 30;

int ToFrames(double seconds) { return static_cast<int>(std::lround(seconds * Driver::FramesPerSecond)); }

}  // namespace

// Complete fills _scratch while _game is being built, so _scratch has to stay declared before
// _game; it is then also destroyed after the game that uses its folder. The dice need the seed
// that Complete has made sure of.
Driver::Driver(KELMO_APP::Options options)
    : _game(Complete(std::move(options))), _monkeyDice(*_game.GetOptions().seed) {}

KELMO_APP::Options Driver::Complete(KELMO_APP::Options options) {
  if (options.dataDirectory.empty()) options.dataDirectory = _scratch.emplace().Path();
  options.seed = options.seed.value_or(1);
  options.isVirtualTime = true;
  return options;
}

void Driver::Step(int ticks) {
  App& app = App::Current();
  // Paused ticks are only counted. After 120 of them, the next running step of 1 tick covers 121 /
  // 60 seconds in a single frame.
  if (app.IsPaused()) _missedFrames += ticks;
  if (app.IsPaused() || app.IsQuitting()) return;
  // Transfers take real time; waiting for them here keeps their speed from deciding which virtual
  // frame sees the answer.
  App::Get<HttpClient>().WaitForTransfers();
  app.Step(static_cast<double>(std::exchange(_missedFrames, 0) + ticks) / FramesPerSecond);
}

void Driver::Fail(std::string_view reason) const { throw Failure(fmt::format("{}\non screen: {}", reason, Look())); }

void Driver::FailOnError() const {
  // Taking the error out of the log reports it once, so later calls do not fail on it again.
  if (const auto error = std::exchange(App::Get<ErrorLog>().first, std::nullopt)) Fail("system error: " + *error);
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    Step();
    FailOnError();
  }
}

void Driver::SlowFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Step(ToFrames(Time::MaxDelta));
    FailOnError();
  }
}

void Driver::Seconds(double seconds) { Frames(ToFrames(seconds)); }

void Driver::WaitUntil(const std::function<bool()>& test, std::string_view what, double seconds) {
  // The error check comes before the test, and the test before any step, so even a wait of 0
  // seconds tries it once.
  for (int left = ToFrames(seconds); FailOnError(), !test(); --left) {
    if (HasQuit()) Fail(fmt::format("the game quit during the wait for {}", what));
    if (left <= 0) Fail(fmt::format("waited {} s in vain for {}", seconds, what));
    Step();
  }
}

void Driver::WaitScene(SceneCategory scene, double seconds) {
  WaitUntil([&] { return Scene() == scene && !RootManager::Instance().IsLoadingScreenUp(); },
            fmt::format("the scene {}", ToString(scene)), seconds);
}

void Driver::WaitText(std::string_view part, double seconds) {
  WaitUntil([&] { return HasText(part); }, fmt::format("the text \"{}\"", part), seconds);
}

void Driver::WaitTextGone(std::string_view part, double seconds) {
  WaitUntil([&] { return !HasText(part); }, fmt::format("the text \"{}\" to go", part), seconds);
}

Control Driver::WaitControl(std::string_view labelOrName, double seconds) {
  std::optional<Control> control;
  int movingFrames = 0;
  const auto hasSettled = [&] {
    // Compares with the previous look, so at least one frame passes before a control counts as
    // still. One that keeps moving is accepted the 30th time its place has changed.
    const auto before = std::exchange(control, FindControl(labelOrName));
    if (!control || !before || control->node != before->node) return false;
    return control->rect == before->rect || ++movingFrames >= SettlingFrames;
  };
  WaitUntil(hasSettled, fmt::format("\"{}\" to be tappable", labelOrName), seconds);
  return *control;
}

std::string Driver::WaitError(double seconds) {
  auto& error = App::Get<ErrorLog>().first;
  // Steps by itself, since WaitUntil would throw on the very error that is awaited.
  for (int left = ToFrames(seconds); !error; --left) {
    if (left <= 0) Fail(fmt::format("waited {} s in vain for an error", seconds));
    Step();
  }
  return *std::exchange(error, std::nullopt);
}

void Driver::Tap(std::string_view labelOrName, double seconds) { TapAt(WaitControl(labelOrName, seconds).point); }

void Driver::TapAt(Vec2 point) { Drag(point, point, 0); }

void Driver::TapBoth(Vec2 first, Vec2 second) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Both fingers are posted before the step, under ids of their own, so they land in the same
    // frame.
    Touch(phase, first, 0);
    Touch(phase, second, 1);
    Step();
  }
}

void Driver::Drag(Vec2 from, Vec2 to, int frames, int restFrames) {
  Touch(TouchPhase::Began, from);
  Step();
  for (int i = 1; i <= frames + restFrames; ++i) {
    // Past the moving frames the finger only rests. With 0 frames, as in a tap, the division is
    // never reached.
    if (i <= frames) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  Touch(TouchPhase::Ended, to);
  Step();
}

void Driver::Touch(TouchPhase phase, Vec2 point, int id) { Input::Post({id, phase, FlipY(point)}); }

void Driver::Key(const std::string& name) {
  for (const bool isDown : {true, false}) {
    Keyboard::Post({name, isDown});
    Step();
  }
}

void Driver::Type(const std::string& text) {
  Input::PostText(text);
  Step();
}

SceneCategory Driver::Scene() const { return RootManager::Instance().Scene(); }

std::string Driver::Look() const {
  using Json = nlohmann::ordered_json;
  Json controls = Json::array();
  for (const Control& control : Controls()) {
    const auto [x, y, width, height] = control.rect;
    controls.push_back({{"name", control.name},
                        {"label", control.label},
                        {"rect", {std::lround(x), std::lround(y), std::lround(width), std::lround(height)}}});
  }
  const Json look{{"scene", ToString(Scene())}, {"texts", Texts()}, {"controls", controls}};
  // Replaces invalid UTF-8 instead of throwing, because Fail calls this and a throw would hide its
  // reason.
  return look.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::Screenshot(const std::filesystem::path& file) const { Renderer::SaveScreenshot(file); }

bool Driver::HasQuit() const { return App::Current().IsQuitting(); }

void Driver::Restart() {
  FailOnError();
  // Read before the restart and set again after it. Frames missed in the background belong to the
  // old run and are dropped.
  const bool online = platform::Device::Current().IsReachable();
  _game.Restart();
  _missedFrames = 0;
  SetNetwork(online);
}

void Driver::Background() {
  App::Current().SetFocused(false);
  App::Current().SetPaused(true);
}

void Driver::Foreground() {
  App::Current().SetPaused(false);
  App::Current().SetFocused(true);
  Step();
}

void Driver::SetNetwork(bool on) { platform::Device::Current().SetReachable(on); }

server::LocalServer& Driver::Server() const {
  if (!_game.Server()) Fail("only the built-in server can be controlled");
  return *_game.Server();
}

std::vector<std::string> Driver::Requests() const {
  // Lets requests under way finish before the server's list is taken.
  App::Get<HttpClient>().WaitForTransfers();
  std::vector<std::string> names;
  for (server::ReceivedRequest& request : Server().TakeRequests()) names.push_back(std::move(request.name));
  return names;
}

MonkeyReport Driver::Monkey(int count) {
  // The dice outlive the call, so a second run goes on with new numbers instead of repeating the
  // first.
  return drive::Monkey(*this, _monkeyDice, _game.Server() != nullptr).Play(count);
}

}  // namespace drive
