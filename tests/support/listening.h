#pragma once

#include <httplib.h>

#include <thread>

/// Runs a server on a free loopback port for as long as it lives.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")), _server(server), _thread([&] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Listening() { _server.stop(); }

  const int port;

 private:
  httplib::Server& _server;
  std::jthread _thread;
};
