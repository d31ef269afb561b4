#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/http/http_transfer.h"

namespace engine {

/// Moves every `HttpTransfer` along once a frame, without ever blocking it. Reached with `App::Get<HttpClient>()`.
class HttpClient : public System {
 public:
  HttpClient();
  ~HttpClient() override;

  /// Sends whatever is addressed to a loopback `host` to that port of this machine, so that an address stays good
  /// when a local server comes back on another port.
  void SetHostAlias(const std::string& host, int port);

  /// While offline, every transfer fails as if the cable had been pulled.
  bool IsOffline() const { return _isOffline; }
  void SetOffline(bool isOffline) { _isOffline = isOffline; }

  bool HasTransfers() const { return !_transfers.empty(); }

  void OnFrame() override { Pump(); }

  /// Blocks until each transfer has ended or has been silent for `patience`. Called before every frame, it keeps
  /// virtual time from outrunning a server, yet lets a time-out come for one that never answers.
  void WaitForTransfers(std::chrono::milliseconds patience = std::chrono::seconds(3));

 private:
  friend class HttpTransfer;

  void Pump();
  void FailAll(const std::string& error);

  void* _multi = nullptr;
  std::vector<HttpTransfer*> _transfers;
  std::string _alias;
  bool _isOffline = false;
};

}  // namespace engine
