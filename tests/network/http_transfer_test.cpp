/*
 * Runs transfers of the HTTP client against small servers on the loopback address and checks their
 * results, bodies, progress and error texts. A transfer starts when it is constructed but moves on
 * only while the app steps or the client waits, so each test drives it by one of these. One route
 * stops halfway until the fixture releases it, which lets tests look at a transfer in flight.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "engine/core/resources.h"
#include "engine/http/http_client.h"
#include "pack/frame/scratch.h"
#include "tests/support/listening.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// Member order matters: app is built before client is fetched from it, and listening is declared
// last so that it is destroyed before the server and the content that it serves.
class HttpTransferTest : public testing::Test {
 protected:
  HttpTransferTest() {
    server.Get("/file", [this](const Request&, Response& reply) { reply.set_content(content, "text/plain"); });
    server.Get("/host", [](const Request& request, Response& reply) { reply.body = request.get_header_value("Host"); });
    server.Get("/loop", [](const Request&, Response& reply) { reply.set_redirect("/loop"); });
    server.Post("/move", [](const Request&, Response& reply) { reply.set_redirect("/file"); });
    // The redirect has a body of its own, so the download test would notice if "moved" ended up in
    // the file.
    server.Get("/move", [](const Request& request, Response& reply) {
      reply.set_redirect(request.get_param_value("to"));
      reply.body = "moved";
    });
    // Sends half, and then waits to be released.
    server.Get("/half", [this](const Request&, Response& reply) {
      // Eight bytes are announced but four are sent, which leaves progress at one half. Returning
      // false then cuts the connection short of the announced length.
      reply.set_content_provider(8, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        released.wait();
        return false;
      });
    });
    listening.emplace(server);
  }
  // Destroying the promise makes the shared future ready, and wait() returns without throwing.
  // Otherwise a handler could still be blocked while the server is being shut down.
  ~HttpTransferTest() override { release.reset(); }

  std::string At(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", listening->port, path); }

  std::unique_ptr<HttpTransfer> Run(HttpRequest request) {
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    // Even a request that is refused outright is not done on construction; its failure shows only
    // once the client has run.
    EXPECT_FALSE(transfer->IsDone());
    client.WaitForTransfers(20s);
    return transfer;
  }

  App app;
  HttpClient& client = App::Get<HttpClient>();
  const pack::Scratch folder;
  const std::string content = std::string(1'000'000, 'x');
  std::optional<std::promise<void>> release{std::in_place};
  std::shared_future<void> released = release->get_future();
  httplib::Server server;
  std::optional<Listening> listening;
};

TEST_F(HttpTransferTest, StreamsWhatARedirectLeadsToIntoAFile) {
  const auto transfer = Run({.url = At("/move?to=/file"), .file = folder / "song"});

  EXPECT_EQ(transfer->Result(), HttpResult::Success);
  EXPECT_EQ(transfer->FinalUrl(), At("/file"));
  EXPECT_EQ(transfer->Progress(), 1);
  EXPECT_TRUE(transfer->Body().empty());
  // A plain comparison inside EXPECT_TRUE keeps a failure from printing a million bytes.
  EXPECT_TRUE(ReadFile(folder / "song") == Bytes(content.begin(), content.end()));
}

TEST_F(HttpTransferTest, APostIsNotRedirected) {
  // 302 is the redirect's own status, so the transfer ended there and did not go on to /file.
  EXPECT_EQ(Run({.url = At("/move"), .method = "POST"})->StatusCode(), 302);
}

TEST_F(HttpTransferTest, ClassifiesFailures) {
  using enum HttpResult;
  const std::tuple<HttpRequest, HttpResult, std::string> cases[] = {
      {{.url = At("/missing")}, ProtocolError, "404"},
      {{.url = At("/file"), .file = folder / "no/such/folder"}, DataProcessingError, "file"},
      {{.url = At("/file"), .file = "/dev/full"}, DataProcessingError, "store"},
      {{.url = "http://127.0.0.1:1/"}, ConnectionError, "connect"},
      {{.url = At("/loop")}, ConnectionError, "redirects"},
      {{.url = At("/file"), .headers = {{"Key", "a\r\nOther: b"}}}, ConnectionError, "line break"},
      {{.url = "file:///etc/passwd"}, ConnectionError, "Not an http"},
      {{.url = At("/move?to=file:///etc/passwd")}, ConnectionError, "Not an http"},
      {{.url = "http://127.0.0.1.example.invalid/"}, ConnectionError, "Plain http"},
      {{.url = "http://localhost@example.invalid/"}, ConnectionError, "Plain http"},
      {{.url = At("/move?to=http://example.invalid/")}, ConnectionError, "Plain http"},
  };
  for (const auto& [request, result, error] : cases) {
    const auto transfer = Run(request);
    EXPECT_EQ(transfer->Result(), result) << request.url;
    EXPECT_NE(transfer->ErrorMessage().find(error), std::string::npos)
        << request.url << ": " << transfer->ErrorMessage();
  }
}

TEST_F(HttpTransferTest, AStalledTransferLetsFramesGoOnAndFailsWhenItIsCut) {
  HttpTransfer transfer({.url = At("/half")});
  while (transfer.Progress() == 0 && !transfer.IsDone()) app.Step();
  // Running out of waiting time does not cancel a transfer; it is still open afterwards.
  client.WaitForTransfers(50ms);
  EXPECT_FALSE(transfer.IsDone());
  EXPECT_EQ(transfer.Progress(), 0.5f);

  // Releasing the handler cuts the connection after four of eight bytes, which must count as a
  // failure and not as a short success.
  release.reset();
  client.WaitForTransfers(20s);
  EXPECT_EQ(transfer.Result(), HttpResult::ConnectionError);
}

TEST_F(HttpTransferTest, TransfersEndWhenDroppedWhenOfflineAndWithTheClient) {
  std::optional<HttpTransfer> transfer(HttpRequest{.url = At("/half")});
  app.Step();
  transfer.reset();
  EXPECT_FALSE(client.HasTransfers());

  transfer.emplace(HttpRequest{.url = At("/half")});
  app.Step();
  // Going offline ends a transfer already under way, and one step is enough for the result to
  // show.
  client.SetOffline(true);
  app.Step();
  EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);

  transfer.emplace(HttpRequest{.url = At("/half")});
  // The client is destroyed while the transfer lives on and must still give a result. The client
  // reference dangles from here on, so nothing may use it afterwards.
  App::Forget<HttpClient>();
  EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpTransferTest, AnAliasReachesTheLocalPortPastAnyProxy) {
  // Nothing is expected to listen on port 1, so a request that went through this proxy would fail.
  // The variable belongs to the whole process and is removed again for later tests.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  client.SetHostAlias("game.localhost", listening->port);
  // The server still sees the alias as its Host, without the local port.
  EXPECT_EQ(Run({.url = "http://game.localhost/host"})->Body(), "game.localhost");
  unsetenv("http_proxy");
}

TEST_F(HttpTransferTest, RefusesAnUntrustedCertificate) {
  const std::string key = folder / "key.pem";
  const std::string certificate = folder / "certificate.pem";
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
      key, certificate);
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer secure(certificate.c_str(), key.c_str());
  const Listening secureListening(secure);

  const auto transfer = Run({.url = fmt::format("https://127.0.0.1:{}/", secureListening.port)});

  EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
  // ConnectionError covers many failures, so the text is checked to make sure that the certificate
  // was the cause.
  EXPECT_NE(transfer->ErrorMessage().find("certificate"), std::string::npos) << transfer->ErrorMessage();
}

}  // namespace
}  // namespace engine
