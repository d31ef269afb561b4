/*
 * Turns a JSON document into a checked `Settings`, or throws a `SettingsError`. `Load` reads the
 * file and hands its text to `Parse`, which wraps the document in a root `Section`; each nested
 * object becomes a child `Section` for one of the Read functions. The readers build on one
 * another, `Hex` on the sized `Text` and that on the plain one, so their tests add up. The first
 * bad setting ends the reading, so a half-filled `Settings` is never returned.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/app.h"
#include "platform/date_time.h"

namespace platform {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view ServerPlaceholder = "{server}";

/// One object of the settings file. Each reader returns a setting of its form, or throws naming it.
class Section {
 public:
  // Keeps a reference, so the JSON document must outlive every `Section` made from it.
  Section(const nlohmann::json& object, std::string prefix) : _object(object), _prefix(std::move(prefix)) {}

  bool Has(std::string_view key) const { return _object.contains(key); }

  // The prefix grows with each level, so a fault inside "cipher" reads "the setting
  // cipher.save_key is missing". The child refers into the document, not to its parent, which may
  // go first.
  Section Child(std::string_view key) const {
    Require(Find(key).is_object(), key, "must be an object");
    return {Find(key), fmt::format("{}{}.", _prefix, key)};
  }

  std::string Text(std::string_view key) const {
    const auto* text = Find(key).get_ptr<const std::string*>();
    // `text` is null for anything but a JSON string, so this check must come before the
    // dereferences below.
    Require(text && !text->empty(), key, "must be a text that is not empty");
    // Several settings travel in HTTP headers.
    Require(text->find_first_of("\r\n") == std::string::npos, key, "must be one line");
    return *text;
  }

  // The length is counted in bytes, so a character outside ASCII counts more than once.
  std::string Text(std::string_view key, std::size_t length) const {
    std::string text = Text(key);
    Require(text.size() == length, key, fmt::format("must be {} characters long", length));
    return text;
  }

  std::string Hex(std::string_view key, std::size_t length) const {
    std::string text = Text(key, length);
    Require(text.find_first_not_of(HexDigits) == std::string::npos, key, "must be lower-case hexadecimal");
    return text;
  }

  // The value stays a text, so leading zeros survive and no integer range limits it. `Text` has
  // already refused an empty one.
  std::string Number(std::string_view key) const {
    std::string text = Text(key);
    Require(text.find_first_not_of(Digits) == std::string::npos, key, "must be decimal digits");
    return text;
  }

  // Parsing only tests the value; the setting keeps its written form.
  std::string Date(std::string_view key) const {
    std::string text = Text(key);
    Require(DateTime::TryParse(text).has_value(), key, "must be a date written yyyyMMddHHmmss");
    return text;
  }

  std::string Address(std::string_view key, std::string_view server) const {
    std::string text = Text(key);
    // Only a leading placeholder counts: its 8 characters give way to `server`, and in
    // "{server}/terms" the "/terms" stays as it is.
    if (text.starts_with(ServerPlaceholder)) text.replace(0, ServerPlaceholder.size(), server);
    // Tested after the replacement, so `server` has to bring its own scheme.
    Require(text.starts_with("http://") || text.starts_with("https://"), key, "must be an http or https address");
    return text;
  }

  std::string Base(std::string_view key, std::string_view server) const {
    std::string text = Address(key, server);
    if (text.ends_with('/')) text.pop_back();
    return text;
  }

 private:
  const nlohmann::json& Find(std::string_view key) const {
    // Without this check a missing key would make `at` throw the JSON library's own exception,
    // which is not a `SettingsError` and would not name the section.
    Require(Has(key), key, "is missing");
    return _object.at(key);
  }

  void Require(bool holds, std::string_view key, std::string_view complaint) const {
    if (!holds) throw SettingsError(fmt::format("the setting {}{} {}", _prefix, key, complaint));
  }

  const nlohmann::json& _object;
  std::string _prefix;
};

Settings::Addresses ReadAddresses(const Section& in, std::string_view server) {
  // A server given with a closing slash would otherwise turn "{server}/faq" into an address with a
  // double slash before "faq".
  if (server.ends_with('/')) server.remove_suffix(1);
  return {
      .api = in.Base("api", server),
      .webContents = in.Base("web_contents", server),
      .information = in.Base("information", server),
      .faqSite = in.Base("faq_site", server),
      .privacySite = in.Base("privacy_site", server),
      .faq = in.Address("faq", server),
      .license = in.Address("license", server),
      .terms = in.Address("terms", server),
      .deleteUser = in.Address("delete_user", server),
      .agreementCallback = in.Base("agreement_callback", server),
      .store = in.Address("store", server),
      .sisterApp = in.Address("sister_app", server),
      .successorApp = in.Address("successor_app", server),
  };
}

// Lengths count hexadecimal digits, not bytes. Only its position identifies an entry of
// `messageKeys`, and since most are equally long, two that were swapped here would still pass the
// length checks.
Settings::Cipher ReadCipher(const Section& in) {
  return {
      .saveKey = in.Hex("save_key", 56),
      .saveIv = in.Hex("save_iv", 56),
      .archiveKey = in.Hex("archive_key", 56),
      .archiveIv = in.Hex("archive_iv", 56),
      .checksumKey = in.Hex("checksum_key", 64),
      .messageKeys = {in.Hex("ranking", 100), in.Hex("register_score", 64), in.Hex("event_result", 100),
                      in.Hex("event_ad_point", 100), in.Hex("event_result_ad", 100),
                      in.Hex("event_ad_bonus_point", 100), in.Hex("subscription", 100),
                      in.Hex("take_over_encrypted", 100), in.Hex("take_over_decrypted", 100)},
  };
}

Settings::Faq ReadFaq(const Section& in) {
  return {
      .commonKey = in.Text("common_key", 24),
      .deleteUserCommonKey = in.Text("delete_user_common_key", 18),
      .salt = in.Hex("salt", 20),
      .linkToken = in.Hex("link_token", 101),
  };
}

Settings::Adverts ReadAdverts(const Section& in) {
  return {
      .rewardedUnit = in.Text("rewarded_unit"),
      .interstitialUnit = in.Text("interstitial_unit"),
      .directInterstitialUnit = in.Text("direct_interstitial_unit"),
      .houseInterstitialUnit = in.Text("house_interstitial_unit"),
      .secondNetworkAppId = in.Number("second_network_app_id"),
  };
}

Settings::Attribution ReadAttribution(const Section& in) {
  return {
      .appToken = in.Text("app_token", 12),
      .tutorialEndToken = in.Text("tutorial_end_token", 6),
      .secretId = in.Number("secret_id"),
      .secrets = {in.Number("secret_1"), in.Number("secret_2"), in.Number("secret_3"), in.Number("secret_4")},
  };
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file, std::string_view server) {
  const std::ifstream stream(file);
  if (!stream) throw SettingsError(fmt::format("cannot open the settings file {}", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  try {
    return Parse(text.view(), server);
  } catch (const SettingsError& error) {
    // `Parse` does not know the file, so its name is put in front here, as in "settings.json: the
    // setting app_name is missing".
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

Settings Settings::Parse(std::string_view json, std::string_view server) {
  // With exceptions off, malformed input comes back as a discarded value, which is not an object
  // and so fails the next test.
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) throw SettingsError("the settings are not a JSON object");
  const Section root(document, "");

  Settings settings;
  settings.appName = root.Text("app_name");
  settings.appVersion = root.Text("app_version");
  settings.packageId = root.Text("package_id");
  // The one key that may be absent; the default in `Settings` then stays.
  if (root.Has("service_end")) settings.serviceEnd = root.Date("service_end");
  settings.addresses = ReadAddresses(root.Child("addresses"), server);
  settings.cipher = ReadCipher(root.Child("cipher"));
  settings.faq = ReadFaq(root.Child("faq"));
  settings.adverts = ReadAdverts(root.Child("adverts"));
  settings.attribution = ReadAttribution(root.Child("attribution"));
  return settings;
}

Settings& Settings::Current() { return engine::App::Get<Settings>(); }

}  // namespace platform
