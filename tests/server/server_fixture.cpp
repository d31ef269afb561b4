#include "tests/server/server_fixture.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "server/endpoints/endpoints.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBase = "http://kelmo.localhost";

/// Each made-up file holds its own path.
std::string WriteFile(const fs::path& folder, const std::string& path) {
  fs::create_directories((folder / path).parent_path());
  std::ofstream(folder / path) << path;
  return path;
}

Json MakeSongs(const fs::path& folder) {
  const std::pair<std::string, std::string> roles[] = {
      {"yoiyami", "initial"}, {"neon", "recommended"}, {"hoshizora", "catalogue"},
      {"wataame", "stamp"},   {"tourou", "stamp"},     {"omikuji", "prize"},
      {"tsukimi", "event"},   {"kaguya", "event"},     {"gift", "pack"}};
  Json songs = Json::array();
  for (const auto& [id, role] : roles) {
    songs.push_back(J(R"({"title": "題", "reading": "だい", "genre": 4, "released": 20210717, "size": 1,
                          "stars": [2, 3, 5, 7], "branches": [false, false, false, true]})"));
    songs.back().update({{"id", id}, {"role", role}, {"file", WriteFile(folder, "songs/" + id + ".cpk")}});
    if (role != "initial") songs.back()["audition"] = WriteFile(folder, "auditions/" + id + ".cpk");
  }
  return songs;
}

Json MakePrizes(const fs::path& folder) {
  Json prizes = Json::array();
  for (const auto& [id, type] :
       std::map<int, int>{{101, 6}, {102, 6}, {201, 4}, {301, 2}, {401, 5}, {501, 1}, {601, 3}}) {
    Json prize = {{"id", id},
                  {"type", type},
                  {"name", fmt::format("景品<{}>", id)},
                  {"icon", WriteFile(folder, fmt::format("pictures/prizes/{}.png", id))}};
    if (type == 1) {
      prize["sizes"]["960x854"]["file"] = WriteFile(folder, "prizes/501_960x854.png");
    } else if (type == 3) {
      prize.update({{"song", "omikuji"}, {"file", "songs/omikuji.cpk"}});
    } else {
      prize["file"] = WriteFile(folder, fmt::format("prizes/{}.cpk", id));
    }
    prizes.push_back(prize);
  }
  return prizes;
}

void MakeContent(const fs::path& folder) {
  Json manifest = {{"songs", MakeSongs(folder)}, {"prizes", MakePrizes(folder)}};
  for (const std::string id : {"tsukimi2", "yatai"}) {
    manifest["events"].push_back({{"id", id}, {"file", WriteFile(folder, "events/" + id + ".cpk")}});
  }
  std::ofstream(folder / "manifest.json") << manifest;

  fs::create_directory_symlink(fs::absolute("assets/server/web"), folder / "web");
  for (const auto& source : fs::recursive_directory_iterator("assets/server/pictures")) {
    if (!source.is_regular_file()) continue;
    WriteFile(folder, source.path().lexically_relative("assets/server").replace_extension(".png"));
  }
}

const Endpoint& Named(std::string_view name) {
  const auto endpoints = Endpoints();
  const auto found = std::ranges::find(endpoints, name, &Endpoint::name);
  if (found == endpoints.end()) throw std::invalid_argument(std::string(name));
  return *found;
}

std::string Talk(int port, const std::string& request) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::string reply;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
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

ServerFixture::ServerFixture() : _folder(fs::temp_directory_path() / ("kelmo-server-" + RandomHex(8))) {
  _options = {.dataFolder = _folder / "server",
              .settingsFile = "config/local.json",
              .contentFolder = _folder / "content",
              .clock = [this] { return _now.load(); }};
  MakeContent(_options.contentFolder);
  Start();
  FetchKeyword();
  Register("めるぱー");
}

ServerFixture::~ServerFixture() {
  _server.reset();
  fs::remove_all(_folder);
}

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
  const auto after = [&](std::string_view mark) { return reply.substr(reply.find(mark) + mark.size()); };
  return {std::stoi(after(" ")), std::stoul(after("Content-Length: ")), after("\r\n\r\n")};
}

HttpReply ServerFixture::Get(std::string url) {
  if (url.starts_with(kBase)) url.erase(0, kBase.size());
  return Exchange("GET", url);
}

HttpReply ServerFixture::Post(std::string_view endpoint, const std::string& body) {
  return Exchange("POST", fmt::format("/apif/{}.php", Named(endpoint).wireName), body);
}

Json ServerFixture::Ask(std::string_view endpoint, const Json& fields) {
  Json form = fields;
  if (const auto purpose = Named(endpoint).sealedFor) {
    Json block = {{"x_kelmo_user_key", _userKey}, {"checksum", _checksum}};
    block.update(fields);
    const Sealed sealed = _cipher.Seal(*purpose, block.dump());
    form = {{"data", sealed.data}, {"iv", sealed.iv}};
  }
  if (Named(endpoint).proof == Proof::Checksum) form["checksum"] = _checksum;

  std::string body;
  for (const auto& [key, value] : form.items()) {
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
