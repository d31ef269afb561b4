#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Network {

/// Where the game's own web pages are, and what the network layer calls this platform.
struct NetworkConstant {
  static constexpr const char* PlatformIndex = "3";
  static constexpr const char* DevicePath = "android";
  static constexpr const char* PlatformPath = "apk";
  static constexpr const char* NetworkErrorMessage = "通信エラーが発生しました。\n通信環境をご確認ください。";

  /// The base address of the web contents, without a closing slash, and its host.
  static const std::string& WebContentsUrlHost();
  static std::string Host();
  static std::string MaintenanceUrl();

  /// Whether the address is on the web contents' host; merely naming that host somewhere does not count.
  static bool IsWebContentsUrl(const std::string& url);
  /// Whether it is one of the pages built into the game.
  static bool IsLocalPageUrl(const std::string& url);
};

}  // namespace KELMO_APP::Network
