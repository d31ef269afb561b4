#include "network/connection/web_request_texture.h"

#include "data/cipher/primitives.h"
#include "framework/utility/exception_mechanism.h"

namespace KELMO_APP::Network {

Task<std::shared_ptr<Texture>> WebRequestTexture::DownloadTextureAsync(std::string url) {
  ExceptionMechanism::AssertForArgumentString(url, "url");
  const HttpTransfer transfer({.url = url});
  WaitSeconds limit(TimeoutSeconds);
  co_await WaitUntil([&] { return transfer.IsDone() || limit.IsOver(); });
  if (!transfer.IsDone()) throw TimedOut();
  if (transfer.IsError()) throw std::runtime_error(transfer.ErrorMessage());
  co_return Texture::Decode(AsBytes(transfer.Body()));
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
