#pragma once

#include <atomic>

#include "app/options.h"
#include "framework/namespaces.h"
#include "platform/settings.h"

namespace server {
class LocalServer;
}

namespace KELMO_APP {

/// The whole game, ready for its first frame: the app with its root objects, and the local server.
/// Whoever holds it runs the frames, with `App::Current().Step()`.
class Game {
 public:
  /// Throws, with one line that names the cause, when the settings or the data folder cannot be used.
  explicit Game(Options options);
  ~Game();

  /// Ends the app as if its process were killed, and launches it again. The server runs on.
  void Restart();

  /// Null when the game talks to another server.
  server::LocalServer* Server() const { return _server.get(); }
  const Options& GetOptions() const { return _options; }

 private:
  void Launch();
  void SetUpDevice();
  void StartServer();

  Options _options;
  platform::Settings _settings;
  std::atomic<double> _virtualUnixTime;
  std::unique_ptr<server::LocalServer> _server;
  std::unique_ptr<App> _app;
};

}  // namespace KELMO_APP
