/*
 * Loads and parses settings, both whole and with one value spoilt, and checks the addresses built
 * from them and the text of the errors. The spoilt cases start from the local settings file, so
 * that file has to be valid for a complaint to point at the intended setting.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The path is relative, so the tests must run from the folder that holds config.
json LocalSettings() { return json::parse(std::ifstream("config/local.json")); }

TEST(Settings, PutsTheServerIntoAddresses) {
  EXPECT_EQ(Settings::Load("config/local.json").addresses.api, "http://kelmo.localhost");
  // The slash that ends the server is not doubled in the address.
  EXPECT_EQ(Settings::Load("config/local.json", "https://example.org/").addresses.webContents,
            "https://example.org/web");
}

TEST(Settings, TheServiceEndHasADefault) {
  json file = LocalSettings();
  file.erase("service_end");
  EXPECT_EQ(Settings::Parse(file.dump()).serviceEnd, "20240329150000");
}

TEST(Settings, NamesTheSettingAtFault) {
  const std::tuple<std::string, json, std::string> cases[] = {
      {"/cipher/save_key", "abc", "cipher.save_key must be 56 characters"},
      {"/cipher/save_iv", std::string(56, 'A'), "cipher.save_iv must be lower-case hexadecimal"},
      {"/cipher/ranking", 5, "cipher.ranking must be a text"},
      {"/cipher", json::object(), "cipher.save_key is missing"},
      {"/service_end", "20240230000000", "service_end must be a date"},
      {"/app_version", "1\r\nX: y", "app_version must be one line"},
      {"/addresses/store", "file:///etc", "addresses.store must be an http"},
  };
  for (const auto& [key, value, complaint] : cases) {
    json file = LocalSettings();
    file[json::json_pointer(key)] = value;
    EXPECT_THAT([&] { Settings::Parse(file.dump()); }, ThrowsMessage<SettingsError>(HasSubstr(complaint)));
  }
}

TEST(Settings, NamesAFileThatIsNoUse) {
  // In turn: no such file, a text that is not JSON, and a folder.
  for (const char* file : {"config/missing.json", "README.md", "config"}) {
    EXPECT_THAT([&] { Settings::Load(file); }, ThrowsMessage<SettingsError>(HasSubstr(file)));
  }
}

}  // namespace
}  // namespace platform
