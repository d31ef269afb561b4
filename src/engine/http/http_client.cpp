/*
 * Drives the running transfers through one curl multi handle. Each Pump starts the transfers that
 * have no connection yet, lets curl move data without waiting, and hands ended connections back to
 * their transfers. The list holds plain pointers: a transfer enters it when made and leaves it in
 * Finish.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {

HttpClient::HttpClient() : System(Phase::Io) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Comes before the cleanup, because Finish still takes handles out of _multi.
  FailAll("Request aborted");
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void HttpClient::SetHostAlias(const std::string& host, int port) {
  _alias = fmt::format("{}::127.0.0.1:{}", host, port);
}

void HttpClient::WaitForTransfers(std::chrono::milliseconds patience) {
  constexpr int PollMilliseconds = 10;
  const auto isAwaited = [patience](const HttpTransfer* transfer) {
    return std::chrono::steady_clock::now() - transfer->_lastActivity < patience;
  };
  for (Pump(); std::ranges::any_of(_transfers, isAwaited); Pump()) {
    curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
  }
}

void HttpClient::Pump() {
  if (_isOffline) FailAll("No network connection");
  if (_transfers.empty()) return;

  // A copy, because a transfer that is refused leaves the list.
  for (HttpTransfer* transfer : std::vector(_transfers)) {
    if (!transfer->_connection) transfer->Send();
  }
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->OnConnectionEnded(message->data.result);
  }
}

// The loop ends because Finish removes the transfer from the list.
void HttpClient::FailAll(const std::string& error) {
  while (!_transfers.empty()) _transfers.back()->Finish(HttpResult::ConnectionError, error);
}

}  // namespace engine
