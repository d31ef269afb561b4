/*
 * Turns a request into an HTTP message in the constructor, then sends it once in `Connect` under a
 * time limit.
 */
#include "network/connection/web_task_handler.h"

#include "data/device/device_information.h"
#include "data/user/user_information.h"
#include "platform/settings.h"

namespace KELMO_APP::Network {

WebTaskHandler::WebTaskHandler(IRequestable& request) : _request(request) {
  // Runs first, so that the path and payload below are read from a request that is set up.
  request.Setup();
  const auto& settings = platform::Settings::Current();
  _message = {.url = settings.addresses.api + "/" + request.Path(),
              .method = request.Method(),
              .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                          {"X-KELMO-APPLI-NAME", settings.appName},
                          {"X-KELMO-APPLI-VERSION", DeviceInformation::ApplicationVersion()}},
              .body = request.GetPayload()};
  if (const std::string& userKey = UserInformation::Property()._userKey; !userKey.empty()) {
    _message.headers.emplace_back("X-KELMO-USER-KEY", userKey);
  }
  if (!_message.HasValidHeaders()) throw std::invalid_argument("a header holds a line break");
}

Task<> WebTaskHandler::Connect() {
  _request.OnSending();
  HttpTransfer& transfer = _transfer.emplace(_message);
  WaitSeconds limit(TimeoutSeconds);
  co_await WaitUntil([&] { return transfer.IsDone() || limit.IsOver(); });
  // Reached on both outcomes. After 30 seconds without a reply it cuts the transfer off, and
  // `IsConnectError` then reports the time-out.
  transfer.Abort();
}

}  // namespace KELMO_APP::Network
