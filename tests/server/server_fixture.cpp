/*
 * Runs a LocalServer for each test and talks HTTP to it over loopback. Construction writes the
 * catalogue, starts the server, fetches the checksum keyword and registers a player; later
 * requests reuse the user key and checksum gained that way. Ask builds the form, sealing it where
 * the endpoint wants that, and sends it through Post and Exchange to Talk, then parses the reply
 * body as JSON. CodeOf and Entry build on Ask and differ in how they treat a refusal.
 */
#include "tests/server/server_fixture.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/endpoints/endpoints.h"
#include "tests/server/made_up_content.h"

namespace server {
namespace {

constexpr std::string_view Base = "http://kelmo.localhost";

const Endpoint& Named(std::string_view name) {
  const auto endpoints = Endpoints();
  const auto found = std::ranges::find(endpoints, name, &Endpoint::name);
  if (found == endpoints.end()) throw std::invalid_argument(std::string(name));
  return *found;
}

// Reads until the server closes the connection or an error occurs. A failed connect gives an empty
// string, on which std::stoi in Exchange throws.
std::string Talk(int port, const std::string& request) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::string reply;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return, where a SIGPIPE
    // would end the whole test run.
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(connection, buffer.data(), buffer.size())) > 0;) {
      reply.append(buffer.data(), count);
    }
  }
  close(connection);
  return reply;
}

}  // namespace

ServerFixture::ServerFixture() {
  _options = {.dataFolder = _folder / "server",
              .settingsFile = "config/local.json",
              .contentFolder = _folder / "content",
              .clock = [this] { return _now.load(); }};
  MakeContent(_options.contentFolder);
  Start();
  FetchKeyword();
  Register("めるぱー");
}

// The server goes first, while the clock value and the folder that its options refer to still
// exist.
ServerFixture::~ServerFixture() { _server.reset(); }

// A running server is destroyed before the next one is built from the same options, so calling
// this again restarts it on the same data folder.
void ServerFixture::Start() { _server.emplace(_options); }

void ServerFixture::FetchKeyword() {
  _checksum = _cipher.Checksum(Entry("checksum_keyword")["keyword"].get<std::string>());
}

void ServerFixture::Register(const std::string& name) {
  const Json entry =
      Entry("user_register", {{"nickname", name}, {"model", "PC"}, {"device", "android"}, {"os_version", 33}});
  _userKey = entry.at("user_key");
  _number = entry.at("kelmo_no");
}

HttpReply ServerFixture::Exchange(const std::string& method, const std::string& path, const std::string& body) {
  std::string request = fmt::format(
      "{} {} HTTP/1.1\r\nHost: kelmo.localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n", method, path);
  if (!_userKey.empty()) request += fmt::format("X-KELMO-USER-KEY: {}\r\n", _userKey);
  if (!body.empty()) request += fmt::format("Content-Length: {}\r\n", body.size());

  const std::string reply = Talk(_server->Port(), request + "\r\n" + body);
  // Takes what follows the first occurrence of the mark: "HTTP/1.1 200 OK" gives 200, as std::stoi
  // stops at the space. The body is not cut to the announced length, so a test can compare the
  // two.
  const auto after = [&](std::string_view mark) { return reply.substr(reply.find(mark) + mark.size()); };
  return {std::stoi(after(" ")), std::stoul(after("Content-Length: ")), after("\r\n\r\n")};
}

HttpReply ServerFixture::Get(std::string url) {
  if (url.starts_with(Base)) url.erase(0, Base.size());
  return Exchange("GET", url);
}

HttpReply ServerFixture::Post(std::string_view endpoint, const std::string& body) {
  return Exchange("POST", fmt::format("/apif/{}.php", Named(endpoint).wireName), body);
}

Json ServerFixture::Ask(std::string_view endpoint, const Json& fields) {
  Json form = fields;
  if (const auto purpose = Named(endpoint).sealedFor) {
    Json block = {{"x_kelmo_user_key", _userKey}, {"checksum", _checksum}};
    // Applied after the defaults, so a test can put its own key or checksum in their place.
    block.update(fields);
    const Sealed sealed = _cipher.Seal(*purpose, block.dump());
    form = {{"data", sealed.data}, {"iv", sealed.iv}};
  }
  if (Named(endpoint).proof == Proof::Checksum) form["checksum"] = _checksum;

  std::string body;
  for (const auto& [key, value] : form.items()) {
    // Strings go in without the quotes that dump() would add; other values go in as JSON text, so
    // 33 becomes "os_version=33&".
    body += fmt::format("{}={}&", key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return J(Post(endpoint, body).body);
}

int ServerFixture::CodeOf(std::string_view endpoint, const Json& fields) {
  return std::stoi(Ask(endpoint, fields).at("code").get<std::string>());
}

Json ServerFixture::Entry(std::string_view endpoint, const Json& fields) {
  const Json answer = Ask(endpoint, fields);
  if (answer.at("code") != "0") throw std::runtime_error(fmt::format("{} answered {}", endpoint, answer.dump()));
  return answer.at("entry");
}

Json ServerFixture::Unseal(Purpose purpose, const Json& entry) const {
  return J(_cipher.Open(purpose, {entry.at("data"), entry.at("iv")}));
}

Json Pluck(const Json& records, const std::string& key) {
  Json values = Json::array();
  for (const Json& record : records) values.push_back(record.at(key));
  return values;
}

}  // namespace server
