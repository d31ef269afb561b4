/*
 * Stands in for the phone's services on the desktop: network state, permissions, clipboard and
 * browser. The clipboard and browser keep their own record of what the game did, and pass it to
 * SDL only once ConnectDesktop has set their flags.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>
#include <memory>

#include "engine/core/app.h"
#include "engine/http/http_client.h"
#include "engine/http/url.h"
#include "platform/settings.h"

namespace platform {

using engine::App;

namespace {

// An API address that cannot be parsed counts as not elsewhere, so IsReachable then skips the link
// check.
bool IsServerElsewhere() {
  const auto api = engine::Url::Parse(Settings::Current().addresses.api);
  return api && !api->IsLoopback();
}

/// When the system will not say, a request gets the chance to find out.
bool IsPluggedIn() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;
  // Frees the list on both ways out of the loop.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // Loopback runs even without a network, so it does not count.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

Device& Device::Current() { return App::Get<Device>(); }

bool Device::IsReachable() const {
  // The offline switch wins over everything else; links are examined only when the server is not
  // on this machine.
  return !App::Get<engine::HttpClient>().IsOffline() && (!IsServerElsewhere() || IsPluggedIn());
}

void Device::SetReachable(bool isReachable) { App::Get<engine::HttpClient>().SetOffline(!isReachable); }

void Device::RequestPermission(const std::string& name) {
  (grantsPermissions ? grantedPermissions : declinedPermissions).insert(name);
}

Clipboard& Clipboard::Current() { return App::Get<Clipboard>(); }

void Clipboard::SetText(std::string text) {
  // Stored first, so Text() returns it even when the desktop's clipboard fails.
  _text = std::move(text);
  if (_isConnected && SDL_SetClipboardText(_text.c_str()) != 0) {
    fmt::print(stderr, "cannot use the clipboard: {}\n", SDL_GetError());
  }
}

Browser& Browser::Current() { return App::Get<Browser>(); }

bool Browser::Open(const std::string& url) {
  if (!engine::Url::Parse(url)) return false;
  // Recorded whether or not a desktop browser is connected. A failed start is only printed, and
  // the result stays true.
  _opened.push_back(url);
  // SDL starts the desktop's opener directly, with the address as its one argument: no shell reads it.
  if (_isConnected && SDL_OpenURL(OutsideAddress(url).c_str()) != 0) {
    fmt::print(stderr, "cannot start the browser: {}\n", SDL_GetError());
  }
  return true;
}

std::string Browser::OutsideAddress(const std::string& url) const {
  // The added slash makes the whole host match, not just the beginning of a longer one.
  const std::string local = fmt::format("{}/", Settings::LocalServer);
  if (!_localServerPort || !url.starts_with(local)) return url;
  // With port 8080, the local page "news/1" becomes the same path on the loopback address at that
  // port.
  return fmt::format("http://127.0.0.1:{}/{}", *_localServerPort, url.substr(local.size()));
}

void ConnectDesktop() {
  Clipboard::Current()._isConnected = true;
  Browser::Current()._isConnected = true;
}

LegacyStore& LegacyStore::Current() { return App::Get<LegacyStore>(); }

}  // namespace platform
