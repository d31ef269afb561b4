/*
 * Carries one HTTP request through curl, from the first checks to a result. The client's pump
 * calls Send, curl then feeds Receive, and OnConnectionEnded either follows a redirect with
 * another Send or ends the transfer. Success, failure and abort all go through Finish, which drops
 * the connection, closes the file, leaves the client's list and records the outcome. The body goes
 * to a file if the request names one, and into memory otherwise.
 */
#include "engine/http/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/http/http_client.h"
#include "engine/http/url.h"

namespace engine {
namespace {

constexpr int MaxRedirects = 10;
constexpr long ReceiveBufferSize = 256L * 1024;
constexpr size_t MaxBodyInMemory = size_t{64} * 1024 * 1024;

// A line break inside a name or value would start another header, and a zero would cut the text
// short in c_str().
bool IsSingleLine(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace

bool HttpRequest::HasValidHeaders() const {
  return std::ranges::all_of(headers, [](auto& header) { return IsSingleLine(header.first + header.second); });
}

/// The handles of one hop of a transfer.
struct HttpTransfer::Connection {
  // The lists go after the handle that refers to them. Disconnect must have taken the handle out
  // of the multi handle by then.
  ~Connection() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    curl_slist_free_all(aliases);
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // Spares long bodies a round trip.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // curl does not copy the body, so the request has to stay unchanged while connected. The
      // size is set apart because the body may contain zeros.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    } else if (request.method == "HEAD") {
      curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
      curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
  }

  void SetRoute(const Url& url, const std::string& alias) {
    if (!url.IsLoopback()) return;
    // An empty name turns off every proxy, one from the environment included.
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    // An idle connection would keep one of a local server's few threads waiting, and a new one costs nothing here.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    if (alias.empty()) return;
    aliases = curl_slist_append(aliases, alias.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, aliases);
  }

  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
  curl_slist* aliases = nullptr;
};

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)), _client(&App::Get<HttpClient>()) {
  _client->_transfers.push_back(this);
}

HttpTransfer::~HttpTransfer() { Abort(); }

// Gives 0 while the size is unknown; 300 of 1200 bytes give 0.25. The cap covers an expected size
// that was too small.
float HttpTransfer::Progress() const {
  if (_request.expectedSize <= 0) return 0;
  return std::min(1.0f, static_cast<float>(_received) / static_cast<float>(_request.expectedSize));
}

void HttpTransfer::Abort() {
  if (!IsDone()) Finish(HttpResult::ConnectionError, "Request aborted");
}

void HttpTransfer::Send() {
  const auto url = Url::Parse(_request.url);
  if (!url) return Finish(HttpResult::ConnectionError, "Not an http or https address");
  if (url->scheme == "http" && !url->IsLoopback()) {
    return Finish(HttpResult::ConnectionError, "Plain http is allowed to this machine only");
  }
  if (!_request.HasValidHeaders()) return Finish(HttpResult::ConnectionError, "A header holds a line break");

  // Send runs again for each redirect, so what the last hop delivered is thrown away, in memory
  // here and in the file by trunc.
  _body.clear();
  _received = 0;
  if (!_request.file.empty()) {
    _file = std::ofstream(_request.file, std::ios::binary | std::ios::trunc);
    if (!_file) return Finish(HttpResult::DataProcessingError, "Cannot create the file");
  }

  _connection = std::make_unique<Connection>();
  _connection->SetContent(_request);
  _connection->SetRoute(*url, _client->_alias);
  // curl passes the number of bytes as the third argument, the second being 1. Returning another
  // number than that makes it stop with CURLE_WRITE_ERROR.
  const curl_write_callback receive = [](char* data, size_t, size_t size, void* self) -> size_t {
    return static_cast<HttpTransfer*>(self)->Receive(data, size) ? size : 0;
  };
  CURL* handle = _connection->handle;
  curl_easy_setopt(handle, CURLOPT_URL, _request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, ReceiveBufferSize);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  // Pump finds the transfer by this pointer, and Receive is called through the same one, so the
  // object must stay at its address while connected.
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  curl_multi_add_handle(_client->_multi, handle);
  _lastActivity = std::chrono::steady_clock::now();
}

void HttpTransfer::Disconnect() {
  // Without a connection this does nothing, so Finish also works for a transfer that was never
  // sent.
  if (_connection) curl_multi_remove_handle(_client->_multi, _connection->handle);
  _connection.reset();
}

bool HttpTransfer::Receive(const char* data, size_t size) {
  curl_off_t length = -1;
  curl_easy_getinfo(_connection->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // The length is -1 when the server names none; the caller's estimate then stays.
  if (length >= 0) _request.expectedSize = length;
  _received += static_cast<int64_t>(size);
  _lastActivity = std::chrono::steady_clock::now();

  if (_file.is_open()) return _file.write(data, static_cast<std::streamsize>(size)).good();
  _body.append(data, size);
  return _body.size() <= MaxBodyInMemory;
}

void HttpTransfer::OnConnectionEnded(int curlCode) {
  long status = 0;
  char* redirect = nullptr;
  curl_easy_getinfo(_connection->handle, CURLINFO_RESPONSE_CODE, &status);
  // This string belongs to the handle, so it is copied below before Disconnect frees it.
  curl_easy_getinfo(_connection->handle, CURLINFO_REDIRECT_URL, &redirect);
  _status = status;
  // Closing writes out what is still buffered, so a full disk may show only now; that is why
  // fail() is asked afterwards.
  if (_file.is_open()) _file.close();

  const auto code = static_cast<CURLcode>(curlCode);
  if (code == CURLE_WRITE_ERROR || _file.fail()) {
    return Finish(HttpResult::DataProcessingError, "Cannot store the received data");
  }
  if (code != CURLE_OK) return Finish(HttpResult::ConnectionError, curl_easy_strerror(code));
  if (status >= 400) return Finish(HttpResult::ProtocolError, fmt::format("HTTP status {}", status));
  // A redirect that answers another method than GET is not followed and counts as a success.
  if (!redirect || _request.method != "GET") return Finish(HttpResult::Success);
  if (!_request.followsRedirects) {
    _redirectUrl = redirect;
    return Finish(HttpResult::Success);
  }
  // Ten redirects are followed; the eleventh fails.
  if (++_redirects > MaxRedirects) return Finish(HttpResult::ConnectionError, "Too many redirects");

  // Followed by hand, so that every hop meets the same checks as the first.
  _request.url = redirect;
  Disconnect();
  Send();
}

void HttpTransfer::Finish(HttpResult result, std::string error) {
  Disconnect();
  if (_file.is_open()) _file.close();
  // From here on the client no longer knows the transfer, so the object may be destroyed.
  std::erase(_client->_transfers, this);
  _result = result;
  _error = std::move(error);
}

}  // namespace engine
