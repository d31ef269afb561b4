/*
 * Derives the addresses of the game's web pages from the settings and judges whether a given
 * address is one of its own.
 */
#include "network/connection/network_constant.h"

#include "engine/http/url.h"
#include "engine/web/address.h"
#include "engine/web/web_view.h"
#include "platform/settings.h"

namespace KELMO_APP::Network {

const std::string& NetworkConstant::WebContentsUrlHost() { return platform::Settings::Current().addresses.webContents; }

// Throws when the configured address cannot be parsed, and so does `IsWebContentsUrl` for an
// address that itself parses.
std::string NetworkConstant::Host() { return Url::Parse(WebContentsUrlHost()).value().host; }

std::string NetworkConstant::MaintenanceUrl() {
  return fmt::format("{}/others/maintenance/{}/index.html", WebContentsUrlHost(), PlatformIndex);
}

bool NetworkConstant::IsWebContentsUrl(const std::string& url) {
  const auto parsed = Url::Parse(url);
  return parsed && parsed->host == Host();
}

bool NetworkConstant::IsLocalPageUrl(const std::string& url) {
  // Normalising turns a path such as `pages/../x` into `x` before the prefix is compared.
  const auto fileOf = [](const std::string& text) { return address::FileOf(text).lexically_normal().string(); };
  return address::IsLocal(url) && fileOf(url).starts_with(fileOf(engine::WebView::BuiltInUrl("")));
}

}  // namespace KELMO_APP::Network
