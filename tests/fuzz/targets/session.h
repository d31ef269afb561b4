#pragma once

#include "pack/frame/tools.h"
#include "server/service.h"

namespace fuzz {

/// The options of a server with the built content, whose clock stands still.
server::Options ServerOptions(const std::filesystem::path& dataFolder);

/// A registered player talking to the server's service, without sockets.
class Session {
 public:
  struct Exchange {
    std::string endpoint;
    std::string fields;
    std::string answer;
  };

  Session() { Restart(); }

  /// Empties the database and registers anew.
  void Restart();
  /// Adds the checksum and the user key to the fields: a form or, for an endpoint that wants it, JSON to encipher.
  std::string Ask(const server::Endpoint& endpoint, std::string_view fields);
  /// Visits every endpoint as a player would.
  std::vector<Exchange> Tour();

 private:
  std::string Ask(std::string_view endpoint, std::string_view fields);

  pack::Scratch _folder;
  server::Options _options = ServerOptions(_folder / "server");
  server::Cipher _cipher{_options.settingsFile};
  server::Service _service{_options};
  std::string _checksum;
  std::string _userKey;
};

/// Null when there is none of that name.
const server::Endpoint* EndpointNamed(std::string_view name);

}  // namespace fuzz
