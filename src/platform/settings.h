#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A settings file that cannot be used. The message is one line and names the setting at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The settings of a build: addresses, identifiers and keys. Each member is the snake_case key of the same name in the
/// settings file. The running game's are `Settings::Current()`, which is assigned once, before anything else starts.
struct Settings {
  /// Where the local server is found, whichever port it listens on.
  static constexpr std::string_view LocalServer = "http://kelmo.localhost";

  /// Reads and checks a settings file. `server` replaces the "{server}" with which an address may begin.
  static Settings Load(const std::filesystem::path& file, std::string_view server = LocalServer);
  static Settings Parse(std::string_view json, std::string_view server = LocalServer);
  static Settings& Current();

  std::string appName;
  std::string appVersion;
  std::string packageId;
  std::string serviceEnd = "20240329150000";  ///< "yyyyMMddHHmmss" on the app clock.

  /// Those marked "base" never end in a slash.
  struct Addresses {
    std::string api;          ///< Base of the game server's endpoints.
    std::string webContents;  ///< Base of the notices, help and maintenance pages.
    std::string information;  ///< Base of the versioned information pages.
    std::string faqSite;      ///< Base of the FAQ and inquiry site.
    std::string privacySite;  ///< Base of the privacy policy pages.
    std::string faq;
    std::string license;
    std::string terms;
    std::string deleteUser;
    std::string agreementCallback;  ///< Base to which the consent page returns.
    std::string store;
    std::string sisterApp;
    std::string successorApp;
  } addresses;

  struct Cipher {
    std::string saveKey;
    std::string saveIv;
    std::string archiveKey;
    std::string archiveIv;
    std::string checksumKey;
    std::array<std::string, 9> messageKeys;  ///< "ranking" to "take_over_decrypted", in the order of `AES256CBC::Key`.
  } cipher;

  /// What the FAQ site needs to read a player's number from a link.
  struct Faq {
    std::string commonKey;
    std::string deleteUserCommonKey;
    std::string salt;
    std::string linkToken;
  } faq;

  struct Adverts {
    std::string rewardedUnit;
    std::string interstitialUnit;
    std::string directInterstitialUnit;
    std::string houseInterstitialUnit;
    std::string secondNetworkAppId;
  } adverts;

  struct Attribution {
    std::string appToken;
    std::string tutorialEndToken;
    std::string secretId;
    std::array<std::string, 4> secrets;  ///< "secret_1" to "secret_4".
  } attribution;
};

}  // namespace platform
