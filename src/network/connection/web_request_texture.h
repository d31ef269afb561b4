#pragma once

#include "engine/graphics/sprite.h"
#include "engine/http/http_transfer.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Network {

struct WebRequestHandler {
  /// Whether a transfer has ended badly; false while it runs.
  static bool IsError(const HttpTransfer& transfer) { return transfer.IsError(); }
};

/// Fetches a picture by its http or https address, outside the queues: no overlay, no dialogs, no second try.
struct WebRequestTexture {
  static constexpr double TimeoutSeconds = 30;

  struct Download {
    bool HasError() const { return !result; }

    std::shared_ptr<Texture> result;
    std::string error;
  };

  /// Throws on a failure.
  static Task<std::shared_ptr<Texture>> DownloadTextureAsync(std::string url);
  /// Reports a failure in its result instead.
  static Task<Download> DownloadTextureAsObservable(std::string url);
};

}  // namespace KELMO_APP::Network
