#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tests/fuzz/targets/harness.h"
#include "tests/fuzz/targets/session.h"
#include "tests/fuzz/targets/target.h"

namespace fuzz {
namespace {

/// The error of a connection that the fuzzer's own timer signal may interrupt, which leaves it going on alone.
int Connect(int connection, const sockaddr_in& address) {
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
  if (errno != EINTR) return errno;
  pollfd ready{.fd = connection, .events = POLLOUT};
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return errno;
  }
  int error = 0;
  socklen_t size = sizeof error;
  getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &size);
  return error;
}

void CheckServerDidNotFail(std::string_view answer) {
  Check(answer.find(R"("error_message":"the server failed")") == std::string_view::npos,
        "a bad request is refused, and does not make the server fail");
}

/// The requests of one new player, each a line: the endpoint's name, a space and the fields.
class RequestTarget : public Target {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds(1);
    for (const auto& [endpoint, fields, answer] : _session.Tour()) {
      seeds.push_back(fmt::format("{} {}\n", endpoint, fields));
      seeds.front() += seeds.back();
    }
    seeds.emplace_back("send_score data=AAAAAAAAAAAAAAAAAAAAAA==&iv=AAAAAAAAAAAAAAAAAAAAAA==");
    return seeds;
  }

  bool Run(std::string_view input) override {
    _session.Restart();
    bool isAnyAsked = false;
    while (!input.empty()) {
      std::string_view line = TakeUntil(input, '\n');
      const server::Endpoint* endpoint = EndpointNamed(TakeUntil(line, ' '));
      if (!endpoint) continue;
      CheckServerDidNotFail(_session.Ask(*endpoint, line));
      isAnyAsked = true;
    }
    return isAnyAsked;
  }

 private:
  Session _session;
};

/// All the bytes of one connection to the listening server.
class HttpTarget : public Target {
 public:
  std::vector<std::string> Seeds() override { return _seeds; }

  bool Run(std::string_view input) override {
    const std::string reply = Talk(input);
    _server.TakeRequests();
    Check(!reply.starts_with("HTTP/1.1 500"), "no exception leaves a handler");
    CheckServerDidNotFail(reply);
    return reply.starts_with("HTTP/1.1 200");
  }

 private:
  static constexpr int PatienceMs = 20;

  static std::vector<std::string> SoundRequests() {
    std::vector<std::string> seeds;
    for (const char* path : {"/web/style.css", "/web/support/faq/1", "/pictures/prizes/101.png",
                             "/web/others/event/8/yatai/prizelist/index.html", "/web/support?user_id=%41"}) {
      seeds.push_back(fmt::format("GET {} HTTP/1.1\r\nHost: kelmo.localhost\r\n\r\n", path));
    }
    constexpr std::string_view Form = "info_type=1&offset=0&limit=20&";
    seeds.push_back(
        fmt::format("POST /apif/{}.php HTTP/1.1\r\nHost: localhost\r\nX-KELMO-USER-KEY: 0\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    EndpointNamed("notice_list")->wireName, Form.size(), Form));
    return seeds;
  }

  std::string Talk(std::string_view request) const {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(_server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (const int error = Connect(connection, address); error != 0) {
      close(connection);
      throw std::system_error(error, std::generic_category(), "the listening server cannot be reached");
    }
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    // The server does not answer a connection that is half closed, but it would wait long for the rest of a request.
    pollfd answer{.fd = connection, .events = POLLIN};
    const bool isWhole = std::ranges::count(_seeds, request) > 0;
    if (poll(&answer, 1, isWhole ? -1 : PatienceMs) == 0) shutdown(connection, SHUT_WR);
    std::string reply;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(connection, buffer.data(), buffer.size())) > 0;) {
      reply.append(buffer.data(), count);
    }
    close(connection);
    return reply;
  }

  std::vector<std::string> _seeds = SoundRequests();
  pack::Scratch _folder;
  server::LocalServer _server{ServerOptions(_folder / "server")};
};

}  // namespace

std::unique_ptr<Target> MakeRequestTarget() { return std::make_unique<RequestTarget>(); }
std::unique_ptr<Target> MakeHttpTarget() { return std::make_unique<HttpTarget>(); }

}  // namespace fuzz
