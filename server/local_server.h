#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// Where a server keeps and finds its files.
struct Options {
  std::filesystem::path dataFolder;     ///< Holds the accounts; made when missing. The game passes "<data-dir>/server".
  std::filesystem::path settingsFile;   ///< The game's settings, for the keys that both sides share.
  std::filesystem::path contentFolder;  ///< What the packer wrote for the server: "build/content/server".
  std::filesystem::path fixedDataFolder;  ///< Notices, bonuses, events and so on; "server/data" when empty.
  int port = 0;                           ///< 0 takes any free port.
  std::function<int64_t()> clock;         ///< Unix seconds, read on the server's threads; the system's when empty.
};

/// Something that goes wrong with the next requests to one target. Effects can be combined.
struct Fault {
  /// An endpoint's name ("server_time", see endpoints.cpp) or its name on the wire, the beginning of a file's path
  /// ("/songs/neon.cpk", "/songs/"), or nothing for every endpoint.
  std::string target;
  int count = 1;                       ///< How many requests it spoils.
  std::optional<int> code;             ///< Answers with this result code and no entry, and does nothing else.
  std::optional<int> status;           ///< Answers with this HTTP status, and does nothing else.
  std::optional<std::string> body;     ///< Answers with these bytes, and does nothing else.
  std::chrono::milliseconds delay{0};  ///< Real time to wait before answering; stopping the server ends the wait.
  bool cut = false;                    ///< Does the work, then closes the connection half way through the body.
};

/// A request as it arrived.
struct ReceivedRequest {
  std::string name;  ///< The endpoint's name ("server_time"), or the path of a file.
  std::string path;
  std::map<std::string, std::string> headers;
  std::string body;
};

/// What the update check answers.
enum class UpdateFlag { None = 0, Offered = 1, Required = 2 };

/// The game server, listening on the loopback interface for as long as this object lives.
/// Its methods may be called from any thread; all but the first two are for the driver and tests.
class LocalServer {
 public:
  /// Throws std::runtime_error, naming the cause, when a file is unusable or the port is taken.
  explicit LocalServer(Options options);
  ~LocalServer();

  int Port() const;
  /// "http://127.0.0.1:<port>".
  std::string Url() const;

  void Inject(Fault fault);
  void ClearFaults();

  /// The server's time in Unix seconds. It runs on from wherever it is set or moved to.
  int64_t Now() const;
  void SetClock(int64_t unixSeconds);
  void MoveClock(std::chrono::seconds by);

  /// Makes every checksum in use invalid.
  void ForgetKeywords();
  /// Deletes the account of this user key or player number; false when there is none.
  bool DeleteAccount(const std::string& keyOrNumber);
  /// The player numbers of the live accounts, oldest first.
  std::vector<std::string> PlayerNumbers() const;
  void SetUpdateFlag(UpdateFlag flag);
  /// Sets an account's points in an event; false when there is no such account.
  bool SetEventPoints(const std::string& keyOrNumber, const std::string& eventId, int points);
  /// Gives an account a prize; false when there is no such account.
  bool GrantPrize(const std::string& keyOrNumber, int prizeId);

  /// The requests received since the last call, oldest first.
  std::vector<ReceivedRequest> TakeRequests();

 private:
  class Host;
  std::unique_ptr<Host> _host;
};

}  // namespace server
