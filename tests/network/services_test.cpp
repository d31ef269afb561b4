/*
 * Exercises the services around the request queue: analytics, attribution, remote values, push
 * topics, picture downloads and links into the browser. Each test calls the app's handler and then
 * reads back what arrived at the platform service or the browser. The handlers that work in the
 * background need some frames before their result can be seen. The tests share the fixture's app
 * and server but do not build on one another.
 */
#include <fstream>
#include <regex>

#include "data/user/user_information.h"
#include "engine/http/http_client.h"
#include "engine/web/web_view.h"
#include "framework/time/absolute_timer.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/attribution/adjust_handler.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_constant.h"
#include "network/connection/web_request_texture.h"
#include "network/messaging/firebase_messaging_handler.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "platform/device.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/push_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/settings.h"
#include "tests/network/network_fixture.h"

namespace KELMO_APP {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using OnlineServices = NetworkFixture;

TEST_F(OnlineServices, AnalyticsRecordOnlyWhileCollectionIsOn) {
  using Analytics = FirebaseAnalyticsHandler;
  Analytics::InitializeFirebase();
  // Sent before collection is switched on, so this event must be missing from the expected list.
  Analytics::PlayCollaboEvent();
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::StartCollaboStageEvent(1, 4, true);
  Analytics::GetCollaboPrize(37, 2, 500);
  Analytics::CompleteCollaboAds(Analytics::CollaboEventType::CompleteCollaboMissAds, 3);
  Analytics::GetStampEvent(7, Analytics::StampSourceType::Cheer);

  // The comparison is exact, types included: the prize's id 37 is sent as text, the card's id 7 as
  // a number. Order 2 and id 37 together give "2番目:37", and the final true of the stage event adds
  // the clear_stage entry.
  const std::vector<platform::AnalyticsService::Event> expected = {
      {"start_collabo_stage", {{"stage", "辛口:4"}, {"clear_stage", "クリア済み:辛口:4"}}},
      {"get_collabo_prize", {{"prize_id", "37"}, {"prize_order", "2番目:37"}, {"point", "500"}}},
      {"complete_collabo_miss_ads", {{"ad_count", "3回"}}},
      {"get_stamp", {{"card_id", 7}, {"stamp_source", "cheer"}}},
  };
  EXPECT_EQ(App::Get<platform::AnalyticsService>().events, expected);
}

TEST_F(OnlineServices, TheTutorialsEndIsAttributed) {
  AdjustHandler::Instance().IssueTutorialEnd();
  EXPECT_THAT(App::Get<platform::AttributionService>().events,
              ElementsAre(platform::Settings::Current().attribution.tutorialEndToken));
}

TEST_F(OnlineServices, RemoteValuesReplaceTheDefaultsAndSurviveAFailedFetch) {
  using Config = FirebaseRemoteConfigHandler;
  using enum RemoteConfigType;
  const auto values = [] {
    return fmt::format("{} {} {}", Config::GetFirebaseRemoteConfig(AdClearPostrollPercentage),
                       Config::GetFirebaseRemoteConfig(AdRewardBoostEnabled), Config::GetInt(AdRewardCollaboPriority));
  };
  Config::SetRemoteConfigDefault();
  Config::RemoteConfigFetchDataAsync();
  // The fetch has only been started, so the defaults still hold. Two frames later the first two
  // values have changed, and the third keeps its default.
  EXPECT_EQ(values(), "25 0 1234");
  Frames(2);
  EXPECT_EQ(values(), "0 1 1234");

  // Points the service at a file with broken JSON. The temporary stream closes at the end of the
  // statement, so the file is complete before the fetch. The values must stay as last fetched and
  // not fall back to "25 0 1234".
  std::ofstream(App::Get<platform::RemoteConfigService>().file = folder / "broken.json") << "{";
  Config::RemoteConfigFetchDataAsync();
  Frames(2);
  EXPECT_EQ(values(), "0 1 1234");
}

TEST_F(OnlineServices, PushTopicsFollowTheSettingEvenWhenThePermissionIsDeclined) {
  auto& device = platform::Device::Current();
  const auto& topics = App::Get<platform::PushService>().topics;
  int tokens = 0;
  FirebaseMessagingHandler::SetOnTokenChenged([&] { ++tokens; });
  // Declines first and would grant afterwards. The second round must not ask again, yet each round
  // delivers a token and the topics are subscribed all the same.
  for (const bool grants : {false, true}) {
    device.grantsPermissions = grants;
    FirebaseMessagingHandler::InitializeAsync(true);
    Frames(60);
  }
  EXPECT_THAT(device.grantedPermissions, IsEmpty()) << "whoever has declined is not asked again";
  EXPECT_EQ(tokens, 2);
  EXPECT_THAT(topics, ElementsAre("AllUser", "Android"));

  // Offline, the topics cannot be given up and stay. The same call made online then clears them.
  for (const bool isOnline : {false, true}) {
    device.SetReachable(isOnline);
    FirebaseMessagingHandler::Subscribe(false);
    Frames(5);
    EXPECT_EQ(topics.empty(), isOnline);
  }
}

TEST_F(OnlineServices, APictureIsDownloadedOrSaysWhyNot) {
  const auto picture = Sprite::Load("Kit/icons/check").GetTexture();
  const Bytes png = picture->EncodePng();
  // Places the picture where the server finds its content. The temporary stream is closed by the
  // end of the statement, before the first download.
  std::ofstream(folder / "content/pictures/real.png", std::ios::binary) << AsText(png);
  const auto download = [this](const std::string& url) {
    return Await(WebRequestTexture::DownloadTextureAsObservable(url));
  };

  EXPECT_EQ(download(server->Url() + "/pictures/real.png").result->Width(), picture->Width());
  EXPECT_EQ(download("").error, "Empty url.");
  EXPECT_THAT(download(server->Url() + "/pictures/none.png").error, HasSubstr("404"));
  EXPECT_TRUE(download(server->Url() + "/songs/neon.cpk").HasError());
  // This file exists and is a valid picture, so it is the kind of address that is refused.
  EXPECT_TRUE(download("file://" + (folder / "content/pictures/real.png").string()).HasError());

  server->Inject({.target = "/pictures/", .delay = std::chrono::hours(1)});
  // Frames now pass without waiting for the delayed answer, so the download's own time limit is
  // reached in virtual time.
  patience = {};
  EXPECT_EQ(download(server->Url() + "/pictures/real.png").error, TimedOut().what());
  EXPECT_TRUE(App::Get<HttpClient>().HasTransfers()) << "the request is left to end on its own";
}

TEST_F(OnlineServices, AnAddressThatMerelyNamesOursIsNotOurs) {
  const std::string faq = platform::Settings::Current().addresses.faq;
  EXPECT_TRUE(NetworkConstant::IsWebContentsUrl(NetworkConstant::MaintenanceUrl()));
  EXPECT_TRUE(ExternalBrowserClient::IsFAQUrl(faq));
  EXPECT_TRUE(NetworkConstant::IsLocalPageUrl(engine::WebView::BuiltInUrl("Html/apk/terms.html")));
  // The escapes decode to "..", which would lead out of the folder of built-in pages.
  EXPECT_FALSE(NetworkConstant::IsLocalPageUrl(engine::WebView::BuiltInUrl("%2e%2e/other.html")));
  // In all four the host is under example.invalid. Our address appears only in the query, in the
  // path, at the front of a longer host name, or before the "@", where it is a user name. A search
  // for our address in the text would accept some of them.
  for (const std::string& url :
       {"https://example.invalid/?" + faq, "https://example.invalid/" + faq,
        std::string("http://kelmo.localhost.example.invalid/web/support/contact/faq_list/1"),
        std::string("http://kelmo.localhost@example.invalid/web/support/contact/faq_list/1")}) {
    EXPECT_FALSE(NetworkConstant::IsWebContentsUrl(url) || NetworkConstant::IsLocalPageUrl(url)) << url;
    ExternalBrowserClient::OpenURL(url);
    // The address is opened unchanged, without the player's number that the FAQ link below
    // carries.
    EXPECT_EQ(platform::Browser::Current().Opened().back(), url);
  }
}

TEST_F(OnlineServices, TheFaqSiteCanReadThePlayersNumberFromItsLink) {
  const auto& settings = platform::Settings::Current();
  const auto fromHex = [](const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
  };
  // Fixes the clock, which gives the link its dt=20240305 and tm=0709.
  AbsoluteTimer::UpdateConnectServerTime("20240305070900");
  for (const bool isDeleteUser : {false, true}) {
    ExternalBrowserClient::OpenURL(settings.addresses.faq, isDeleteUser);
    const std::string link = isDeleteUser ? "direct=kelmovane_pp_net&link=" : "link=" + settings.faq.linkToken;
    // After the salt, the first group is 32 hex digits, the 16 bytes of an AES initialisation
    // vector. The second is the encrypted number and the third the rid.
    const std::regex form("[^?]+\\?" + link + "&user_id=" + settings.faq.salt +
                          "([0-9A-F]{32})([0-9A-F]+)&dt=20240305&tm=0709&rid=([0-9]{4})");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(platform::Browser::Current().Opened().back(), parts, form));

    // The rid from the link is part of the password, and the key differs for a deleted user. The
    // site can thus rebuild the password from the link and the settings it shares.
    const std::string password =
        "7090" + parts.str(3) + "50420230" + (isDeleteUser ? settings.faq.deleteUserCommonKey : settings.faq.commonKey);
    // Undoes the layers from the outside in: hex digits, Base64, AES, and then Base64 once more
    // around the number itself.
    const Bytes plain = DecryptAes(DeriveKey(password, AsBytes(settings.faq.salt), 1000), fromHex(parts[1]),
                                   FromBase64(AsText(fromHex(parts[2]))));
    EXPECT_EQ(AsText(FromBase64(AsText(plain))), UserInformation::KelmoNumber());
  }
}

}  // namespace
}  // namespace KELMO_APP
