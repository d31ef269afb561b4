#pragma once

#include "content/download/melody_downloader.h"

namespace KELMO_APP::Environment {

/// A downloader's `OnDownloadRequest` for songs of the catalogue. An address that is refused, or was meant for another
/// player, is not passed on, which cancels the run.
struct SubscriptionAddressSupplier {
  void operator()(const std::string& melodyId) const;

  Ref<MelodyDownloader> downloader;
};

}  // namespace KELMO_APP::Environment
