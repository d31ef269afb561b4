#include "network/connection/web_request_texture.h"

#include "data/cipher/primitives.h"
#include "framework/utility/exception_mechanism.h"

namespace KELMO_APP::Network {
namespace {

/// Holds the downloads that their callers gave up on, until they end.
struct AbandonedDownloads : Object {};

Task<> LetFinish(std::shared_ptr<const HttpTransfer> transfer) {
  co_await WaitUntil([&] { return transfer->IsDone(); });
}

}  // namespace

Task<std::shared_ptr<Texture>> WebRequestTexture::DownloadTextureAsync(std::string url) {
  ExceptionMechanism::AssertForArgumentString(url, "url");
  const auto transfer = std::make_shared<const HttpTransfer>(HttpRequest{.url = url});
  WaitSeconds limit(TimeoutSeconds);
  co_await WaitUntil([&] { return transfer->IsDone() || limit.IsOver(); });
  if (!transfer->IsDone()) {
    // Only the wait is over: the request is not cut off, but runs to its end unheard.
    App::Get<AbandonedDownloads>().Start(LetFinish(transfer));
    throw TimedOut();
  }
  if (transfer->IsError()) throw std::runtime_error(transfer->ErrorMessage());
  co_return Texture::Decode(AsBytes(transfer->Body()));
}

Task<WebRequestTexture::Download> WebRequestTexture::DownloadTextureAsObservable(std::string url) {
  if (url.empty()) co_return Download{.error = "Empty url."};
  try {
    co_return Download{.result = co_await DownloadTextureAsync(url)};
  } catch (const std::exception& error) {
    co_return Download{.error = error.what()};
  }
}

}  // namespace KELMO_APP::Network
