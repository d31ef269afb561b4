#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "pack/frame/scratch.h"
#include "server/calendar.h"
#include "server/cipher.h"
#include "server/json.h"
#include "server/local_server.h"

namespace server {

struct HttpReply {
  int status = 0;
  size_t announcedLength = 0;
  std::string body;
};

/// A running server with the shipped data and pages, a small made-up catalogue and a clock that stands still,
/// and a player who is registered with it.
class ServerFixture : public testing::Test {
 protected:
  static constexpr Instant StartTime = 1735527600;  // 2024-12-30 12:00:00 in UTC+9

  ServerFixture();
  ~ServerFixture() override;

  void Start();
  void FetchKeyword();
  /// Registers another player, who makes the requests from now on.
  void Register(const std::string& name);
  void PassDays(int days) { _now += days * Day; }

  /// One exchange over a bare socket.
  HttpReply Exchange(const std::string& method, const std::string& path, const std::string& body = "");
  /// Takes a path, or an address out of an answer.
  HttpReply Get(std::string url);
  HttpReply Post(std::string_view endpoint, const std::string& body);

  /// Sends the fields as the game would: with checksum and cipher where the endpoint wants them.
  Json Ask(std::string_view endpoint, const Json& fields = Json::object());
  int CodeOf(std::string_view endpoint, const Json& fields = Json::object());
  /// The entry of an answer that must succeed.
  Json Entry(std::string_view endpoint, const Json& fields = Json::object());
  Json Unseal(Purpose purpose, const Json& entry) const;

  const pack::Scratch _scratch;
  const std::filesystem::path _folder = _scratch.Path();
  std::atomic<Instant> _now = StartTime;
  Options _options;
  Cipher _cipher{"config/local.json"};
  std::optional<LocalServer> _server;
  std::string _userKey;
  std::string _number;
  std::string _checksum;
};

/// The value under `key` of each element.
Json Pluck(const Json& records, const std::string& key);
/// Parses JSON text, for writing expectations.
inline Json J(std::string_view text) { return Json::parse(text); }

}  // namespace server
