#pragma once

#include <gmock/gmock.h>

#include "drive/screen_reader.h"
#include "framework/scene/scene_category.h"
#include "network/api/account/account_requests.h"
#include "network/connection/network_connecter.h"
#include "pack/frame/scratch.h"
#include "server/local_server.h"

namespace KELMO_APP {

/// The framework and the online services over empty scenes, so that nothing but the test makes requests. They talk
/// real HTTP to a local server, at which the player is registered.
class NetworkFixture : public testing::Test {
 protected:
  NetworkFixture();
  ~NetworkFixture() override;

  static NetworkConnecter& Connecter() { return NetworkConnecter::Instance(); }

  void Frames(int count);
  /// Throws when a virtual minute is not enough.
  void RunUntil(const std::function<bool()>& test);
  void RunQueue();
  void GoTo(SceneCategory scene);

  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    Object scope;
    scope.Start([](Task<T> awaited, std::optional<T>* into) -> Task<> { into->emplace(co_await awaited); }(
                                                                std::move(task), &result));
    RunUntil([&] { return result.has_value(); });
    return std::move(*result);
  }

  /// The answer to a request, which must come.
  template <class TRequest>
  typename TRequest::Response Answer(TRequest request) {
    return Await(Connecter().Send(std::move(request))).value();
  }

  /// Queues a request whose callback notes `name` in `answers`, or "name skipped".
  template <class TRequest>
  void Order(TRequest request, const std::string& name, Action onOffline = {}) {
    const auto note = [this, name](const IResponse* answer) { answers.push_back(answer ? name : name + " skipped"); };
    Connecter().RequestOrder(std::move(request), note, std::move(onOffline));
  }

  /// Waits until the text shows and its dialog takes taps.
  void WaitDialog(std::string_view text);
  void Tap(std::string_view label);
  void PressBackKey();
  /// The labels of what can be tapped, in order.
  static std::vector<std::string> Choices();
  /// Whether the empty scene's own button can be tapped, once all has come to rest.
  bool IsInputFree();

  /// The names of what the server was asked for since the last call.
  std::vector<std::string> Requests();
  std::string LastBody() { return server->TakeRequests().back().body; }

  const pack::Scratch scratch;
  const std::filesystem::path folder = scratch.Path();
  std::optional<server::LocalServer> server;
  std::optional<App> app;
  std::chrono::milliseconds patience = std::chrono::seconds(20);
  std::vector<std::string> answers;
  int startUpsBuilt = 0;
};

}  // namespace KELMO_APP
