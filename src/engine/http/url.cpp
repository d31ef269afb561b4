/*
 * Takes a web address apart with libcurl's URL parser, accepting http and https alone, and tells
 * whether its host is this machine.
 */
#include "engine/http/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

std::string Component(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
  std::string result = text;
  curl_free(text);
  return result;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  // c_str() ends at the first null character, so curl would otherwise check just the part before
  // it.
  if (text.find('\0') != std::string::npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

  Url url{.scheme = Component(parsed.get(), CURLUPART_SCHEME),
          .host = Component(parsed.get(), CURLUPART_HOST),
          .path = Component(parsed.get(), CURLUPART_PATH)};
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  // IsLoopback compares exactly, so "LocalHost" has to become "localhost" here.
  std::ranges::transform(url.host, url.host.begin(), [](unsigned char c) { return std::tolower(c); });
  return url;
}

bool Url::IsLoopback() const {
  if (host == "localhost" || host.ends_with(".localhost") || host == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

}  // namespace engine
