#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;

/// What to ask of a server. Only https, and plain http to this machine, are ever sent.
struct HttpRequest {
  std::string url;
  std::string method = "GET";  ///< Only a GET follows redirects.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::filesystem::path file;    ///< When set, the answer is streamed there instead of being kept in memory.
  int64_t expectedSize = 0;      ///< Serves the progress until the server names a length.
  bool followsRedirects = true;  ///< When off, a redirect is a success with a `RedirectUrl`.

  /// False when a header holds a line break, with which it could pose as several.
  bool HasValidHeaders() const;
};

enum class HttpResult {
  InProgress,
  Success,
  ConnectionError,      ///< Also a refused address, a cut answer and an abort.
  ProtocolError,        ///< A status of 400 or above.
  DataProcessingError,  ///< The answer could not be stored.
};

/// One HTTP exchange. It is sent when made, ends on a later frame and is aborted when destroyed:
///
///   HttpTransfer transfer({.url = address});
///   while (!transfer.IsDone()) co_await NextFrame();
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Once done, the file of a streamed answer is closed.
  bool IsDone() const { return _result != HttpResult::InProgress; }
  bool IsError() const { return IsDone() && _result != HttpResult::Success; }
  HttpResult Result() const { return _result; }
  const std::string& ErrorMessage() const { return _error; }
  int64_t StatusCode() const { return _status; }
  const std::string& Body() const { return _body; }
  /// The address that answered, which is not the one asked for after a redirect.
  const std::string& FinalUrl() const { return _request.url; }
  /// Where a redirect that was not followed points, or empty.
  const std::string& RedirectUrl() const { return _redirectUrl; }

  /// From 0 to 1; stays 0 while the length is unknown.
  float Progress() const;
  void Abort();

 private:
  friend class HttpClient;
  struct Connection;

  void Send();
  void Disconnect();
  bool Receive(const char* data, size_t size);
  void OnConnectionEnded(int curlCode);
  void Finish(HttpResult result, std::string error = {});

  HttpRequest _request;
  HttpClient* _client;  // Outlives every unfinished transfer: it aborts them when it goes.
  std::unique_ptr<Connection> _connection;
  std::ofstream _file;
  std::string _body;
  std::string _error;
  std::string _redirectUrl;
  HttpResult _result = HttpResult::InProgress;
  int64_t _status = 0;
  int64_t _received = 0;
  int _redirects = 0;
  std::chrono::steady_clock::time_point _lastActivity = std::chrono::steady_clock::now();
};

}  // namespace engine
