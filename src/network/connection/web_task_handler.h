#pragma once

#include "engine/http/http_transfer.h"
#include "network/api/core/request.h"

namespace KELMO_APP::Network {

/// One attempt at sending a request to the game server.
class WebTaskHandler {
 public:
  static constexpr double TimeoutSeconds = 30;

  /// Sets the request up and writes it out, but sends nothing yet. Throws when it cannot be sent.
  explicit WebTaskHandler(IRequestable& request);

  /// Sends it and waits for the reply, or until the time is up.
  Task<> Connect();

  // Once `Connect` has ended:

  /// Also after a time-out, and for a status of 400 or above.
  bool IsConnectError() const { return _transfer.value().IsError(); }
  bool IsServerRequestSuccess() const { return _transfer.value().StatusCode() == 200; }
  /// Throws when the reply cannot be read.
  std::unique_ptr<IResponse> GetResponse() const { return _request.CreateResponse(_transfer.value().Body()); }

 private:
  IRequestable& _request;
  HttpRequest _message;
  std::optional<HttpTransfer> _transfer;
};

}  // namespace KELMO_APP::Network
