/*
 * Runs the HTTP server and the controls that steer it from outside. A worker thread passes each
 * request to Handle, which finds the endpoint, lets the FaultDesk note it and perhaps delay it,
 * and then sends either a forced reply or the service's own. LocalServer only forwards to Host,
 * which owns the service, the faults, the socket and the listening thread. Controls that touch the
 * database go through Service::Perform.
 */
#include "server/local_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "server/endpoints/api.h"
#include "server/fault_desk.h"
#include "server/service.h"

namespace server {
namespace {

// Binding to the loopback address means that only programs on this machine can connect.
constexpr const char* Loopback = "127.0.0.1";
// A delayed request holds its worker while it waits, so six delays at once keep further requests
// waiting.
constexpr int Workers = 6;
// 4 MiB, applied both by the library and by ReadBody.
constexpr size_t MaxBodyBytes = 4 << 20;

// The host is copied into the addresses that are sent back, so just letters, digits, dots, hyphens
// and colons pass.
bool IsPlainHost(const std::string& host) {
  return !host.empty() &&
         std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == ':'; });
}

/// The library would URL-decode a form and refuse a long one, so the body is read here.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::string body;
  // Without a Content-Length there is taken to be no body.
  if (!request.has_header("Content-Length") || request.is_multipart_form_data()) return body;
  reader([&](const char* bytes, size_t count) {
    body.append(bytes, count);
    // Returning false stops the reading once the limit is passed.
    return body.size() <= MaxBodyBytes;
  });
  return body;
}

void Send(httplib::Response& response, const Reply& reply, bool isCut) {
  response.status = reply.status;
  if (!isCut) {
    response.set_content(reply.body, reply.type);
    return;
  }
  // Announces the full length but writes half and then reports failure, so the connection breaks
  // off: of 100 bytes, 50 arrive. The half is held by the lambda itself because it runs after the
  // reply is gone.
  response.set_content_provider(
      reply.body.size(), reply.type,
      [half = reply.body.substr(0, reply.body.size() / 2)](size_t, size_t, httplib::DataSink& sink) {
        sink.write(half.data(), half.size());
        return false;
      });
}

std::optional<Reply> ForcedReply(const Fault& fault) {
  // A fault with nothing but a delay or a cut forces no reply, so the service still answers.
  if (!fault.status && !fault.code && !fault.body) return std::nullopt;
  // A body given outright wins over a code, and the status is 200 unless one is set.
  return Reply{.status = fault.status.value_or(200),
               .body = fault.body.value_or(fault.code ? BareAnswer(*fault.code, "forced") : "")};
}

}  // namespace

/// The socket and its threads.
class LocalServer::Host {
 public:
  explicit Host(const Options& options) : service(options) {
    // The socket options must be set before binding, since the socket is created then.
    Configure();
    // Port 0 lets the system choose, and the port kept is the one really in use. The library
    // reports a failure here as a negative number.
    port = options.port == 0 ? _http.bind_to_any_port(Loopback) : options.port;
    if (port < 0 || (options.port != 0 && !_http.bind_to_port(Loopback, port))) {
      throw std::runtime_error(fmt::format("cannot listen on {}:{}", Loopback, options.port));
    }
    _listener = std::thread([this] { _http.listen_after_bind(); });
    // A stop that came before the listener runs would be missed.
    while (!_http.is_running()) std::this_thread::yield();
  }

  ~Host() {
    // Delays end first, for a worker still waiting one out would hold up the stop. The listener is
    // joined before the members that the requests use are destroyed.
    faults.Close();
    _http.stop();
    _listener.join();
  }

  /// Runs `work` for the live account of this key or number, if there is one.
  bool WithAccount(const std::string& keyOrNumber, const std::function<void(const Call&)>& work) {
    bool isFound = false;
    service.Perform([&](Call& call) {
      // One text is compared with both columns, and deleted accounts are left out. The call then
      // carries the account's id, so the work can use it like any request of that player.
      for (const Json& id :
           call.db.Column("SELECT id FROM accounts WHERE ? IN (user_key, kelmo_no) AND NOT deleted", {keyOrNumber})) {
        call.account = id;
        work(call);
        isFound = true;
      }
    });
    return isFound;
  }

  Service service;
  FaultDesk faults;
  int port = 0;

 private:
  void Configure() {
    _http.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    // An idle connection that is kept alive would hold up the stop for seconds.
    _http.set_keep_alive_max_count(1);
    _http.set_tcp_nodelay(true);
    _http.set_payload_max_length(MaxBodyBytes);
    // The library's default lets two servers share a port without a word.
    _http.set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The pattern takes every path, because Handle does the routing itself.
    _http.Get(".*",
              [this](const httplib::Request& request, httplib::Response& response) { Handle(request, "", response); });
    _http.Post(".*",
               [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) { Handle(request, ReadBody(request, reader), response); });
  }

  void Handle(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    const Endpoint* endpoint = EndpointAt(request.path);
    // Comes before any answer and may block for the length of a delay. A path without an endpoint
    // is logged under the path itself.
    const Fault fault = faults.Admit({.name = endpoint != nullptr ? std::string(endpoint->name) : request.path,
                                      .path = request.path,
                                      .headers = {request.headers.begin(), request.headers.end()},
                                      .body = body},
                                     endpoint);
    const auto forced = ForcedReply(fault);
    // With a forced reply the service is not asked, so the request changes nothing there. With
    // just a cut it does its full work, and only the answer is damaged.
    Send(response, forced ? *forced : HonestReply(request, endpoint, body), fault.cut);
  }

  Reply HonestReply(const httplib::Request& request, const Endpoint* endpoint, const std::string& body) {
    const Site site = SiteFor(request.get_header_value("Host"));
    // A path that is no endpoint is served as a page or file.
    if (endpoint == nullptr) return service.Fetch(site, request.path, request.get_param_value("user_id"));
    return {.body = service.Answer(*endpoint, site, request.get_header_value("X-KELMO-USER-KEY"), body)};
  }

  Site SiteFor(const std::string& host) const {
    // The base repeats the host that the client used, so the addresses work from where it stands;
    // a missing or odd host is replaced by the loopback address and the real port. The outside
    // site is this same server under its other name: a client that came by localhost gets the
    // numeric address, and others get localhost.
    return {.base = "http://" + (IsPlainHost(host) ? host : fmt::format("{}:{}", Loopback, port)),
            .outside = fmt::format("http://{}:{}", host.starts_with("localhost") ? Loopback : "localhost", port)};
  }

  httplib::Server _http;
  std::thread _listener;
};

LocalServer::LocalServer(Options options) : _host(std::make_unique<Host>(options)) {}

// Defined here because Host is complete only in this file, and unique_ptr needs that to delete it.
LocalServer::~LocalServer() = default;

int LocalServer::Port() const { return _host->port; }

std::string LocalServer::Url() const { return fmt::format("http://{}:{}", Loopback, Port()); }

void LocalServer::Inject(Fault fault) { _host->faults.Add(std::move(fault)); }

void LocalServer::ClearFaults() { _host->faults.Clear(); }

int64_t LocalServer::Now() const { return _host->service.Now(); }

// The service takes a shift and not a time: from 400 to 1000 is a move by 600, and an earlier time
// gives a negative one.
void LocalServer::SetClock(int64_t unixSeconds) { _host->service.MoveClock(unixSeconds - Now()); }

void LocalServer::MoveClock(std::chrono::seconds by) { _host->service.MoveClock(by.count()); }

void LocalServer::ForgetKeywords() {
  _host->service.Perform([](Call& call) { call.db.Run("DELETE FROM checksums"); });
}

bool LocalServer::DeleteAccount(const std::string& keyOrNumber) {
  return _host->WithAccount(keyOrNumber, [](const Call& call) {
    // The row is only marked. WithAccount skips marked rows, so deleting the same account again
    // returns false.
    call.db.Run("UPDATE accounts SET deleted = 1 WHERE id = ?", {call.account});
  });
}

std::vector<std::string> LocalServer::PlayerNumbers() const {
  std::vector<std::string> numbers;
  _host->service.Perform([&](Call& call) {
    call.db.Column("SELECT kelmo_no FROM accounts WHERE NOT deleted ORDER BY id").get_to(numbers);
  });
  return numbers;
}

void LocalServer::SetUpdateFlag(UpdateFlag flag) { _host->service.SetUpdateFlag(flag); }

bool LocalServer::SetEventPoints(const std::string& keyOrNumber, const std::string& eventId, int points) {
  return _host->WithAccount(keyOrNumber, [&](const Call& call) { api::SetEventPoints(call, eventId, points); });
}

bool LocalServer::GrantPrize(const std::string& keyOrNumber, int prizeId) {
  return _host->WithAccount(keyOrNumber, [&](const Call& call) { api::GrantPrize(call, prizeId); });
}

std::vector<ReceivedRequest> LocalServer::TakeRequests() { return _host->faults.TakeRequests(); }

}  // namespace server
