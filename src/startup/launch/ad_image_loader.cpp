/*
 * Chooses once, in the constructor, between decoding stored pictures and downloading new ones, and
 * fills the same texture list either way. The cached path finishes before the constructor returns,
 * while the download is a started task, so callers wait for the done flag before taking the list.
 */
#include "startup/launch/ad_image_loader.h"

#include "data/device/storage_handler.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/connection/network_constant.h"
#include "network/connection/web_request_texture.h"
#include "platform/storage.h"

namespace KELMO_APP::Scene::SubscriptionAd {
namespace {

constexpr TimeSpan CacheLife = std::chrono::hours(1);

// Picture 0 has no number: the endings run ad.png, ad1.png, ad2.png.
std::string Suffix(int index) { return index == 0 ? "" : std::to_string(index); }

}  // namespace

AdImageLoader::AdImageLoader(int count) {
  if (IsCacheFresh()) {
    LoadCached(count);
  } else {
    DeleteAllImage(count);
    Start(Download(count));
  }
}

std::filesystem::path AdImageLoader::GetImagePath(int index) {
  return StorageHandler::ContentPath() / fmt::format("android_googleplay_ad{}.png", Suffix(index));
}

void AdImageLoader::DeleteAllImage(int count) {
  // remove returns false for a file that is not there, which ends the loop; that is why the huge
  // default count costs nothing.
  for (int index = 0; index < count && std::filesystem::remove(GetImagePath(index));) ++index;
}

bool AdImageLoader::IsCacheFresh() {
  // Picture 0 has to exist as well, so a download that stored nothing is tried again by the next
  // loader.
  return std::filesystem::exists(GetImagePath(0)) &&
         UserInformation::Property()._playDateTime >= (AbsoluteTimer::GetCurrentTime() - CacheLife).Ticks();
}

void AdImageLoader::LoadCached(int count) {
  for (int index = 0; index < count && std::filesystem::exists(GetImagePath(index)); ++index) {
    _textures.push_back(Texture::Decode(ReadFile(GetImagePath(index))));
  }
  _isDone = true;
}

Task<> AdImageLoader::Download(int count) {
  try {
    for (int index = 0; index < count; ++index) {
      const auto texture = co_await WebRequestTexture::DownloadTextureAsync(
          fmt::format("{}/apptitle_ad/{}/{}{}.jpg", NetworkConstant::WebContentsUrlHost(),
                      NetworkConstant::PlatformIndex, NetworkConstant::DevicePath, Suffix(index)));
      platform::Storage::Current().Write(GetImagePath(index), texture->EncodePng());
      _textures.push_back(texture);
    }
  } catch (const std::runtime_error&) {
    // The pictures that came before the failure will do.
  }
  // Reached after a caught failure too: if picture 1 of 3 fails, picture 0 alone is kept and
  // stamped with the current time.
  UserInformation::Property()._playDateTime = AbsoluteTimer::GetCurrentTime().Ticks();
  _isDone = true;
}

}  // namespace KELMO_APP::Scene::SubscriptionAd
