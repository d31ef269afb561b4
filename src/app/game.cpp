/*
 * Assembles the game in one process and can launch it again. Each launch makes the App, sets up
 * the device, connects the local server unless another address was given, and boots the wiring
 * last. Restart replaces only the App: the server, the settings and the virtual time live in Game
 * and carry on.
 */
#include "app/game.h"

#include "app/wiring.h"
#include "engine/http/http_client.h"
#include "engine/http/url.h"
#include "framework/time/absolute_timer.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "server/local_server.h"

namespace KELMO_APP {
namespace {

platform::Settings LoadSettings(const Options& options) {
  if (options.server.empty()) return platform::Settings::Load(options.settingsFile);
  return platform::Settings::Load(options.settingsFile, options.server);
}

/// Virtual time starts far from midnight and from the turn of the login day, so that a script never meets either by
/// the accident of when it runs. In Unix seconds.
double TodaysNoon() {
  const auto today = platform::DateTime::TryFromUnixSeconds(std::time(nullptr), AbsoluteTimer::UtcOffset)->Date();
  return static_cast<double>(AbsoluteTimer::ConvertDateTime(today + std::chrono::hours(12)));
}

}  // namespace

Game::Game(Options options)
    : _options(std::move(options)), _settings(LoadSettings(_options)), _virtualUnixTime(TodaysNoon()) {
  // Filled in before Launch, which opens the storage and places the server's accounts under this
  // folder.
  if (_options.dataDirectory.empty()) _options.dataDirectory = platform::Storage::DefaultDataDirectory();
  Launch();
}

Game::~Game() = default;

void Game::Restart() {
  // Destroys the old App first; the assignment in Launch alone would build the new one while the
  // old still lived.
  _app.reset();
  Launch();
}

void Game::Launch() {
  _app = std::make_unique<App>();
  SetUpDevice();
  if (_options.server.empty()) StartServer();
  Wiring::Boot();
}

void Game::SetUpDevice() {
  platform::Settings::Current() = _settings;
  platform::Storage::Current().Open(_options.dataDirectory);
  Screen::SetSize(_options.screen);
  if (_options.seed) Random::Seed(*_options.seed);
  if (!_options.isVirtualTime) return;

  // Fixed for this launch, because RealTime is a total and not a step: from 1000, a RealTime of 5
  // gives 1005. A restart then takes 1005 as its base.
  const double launch = _virtualUnixTime;
  platform::Clock::Current().SetUtcNow(*platform::DateTime::TryFromUnixSeconds(static_cast<std::int64_t>(launch)));
  EveryUpdate().Subscribe(App::Root(), [this, launch] { _virtualUnixTime = launch + Time::RealTime(); });
}

void Game::StartServer() {
  server::Options options{.dataFolder = _options.dataDirectory / "server",
                          .settingsFile = _options.settingsFile,
                          .contentFolder = ContentRoot() / "server",
                          .fixedDataFolder = ProjectRoot() / "server" / "data"};
  // Called on the server's threads, hence the atomic. `_server` is declared after
  // `_virtualUnixTime` and so is destroyed before it.
  if (_options.isVirtualTime) options.clock = [this] { return static_cast<std::int64_t>(_virtualUnixTime); };
  // After a restart the running server is kept and these options go unused, but the port is still
  // passed on below.
  if (!_server) _server = std::make_unique<server::LocalServer>(std::move(options));

  const std::string host = Url::Parse(std::string(platform::Settings::LocalServer))->host;
  App::Get<HttpClient>().SetHostAlias(host, _server->Port());
  platform::Browser::Current().SetLocalServerPort(_server->Port());
}

}  // namespace KELMO_APP
