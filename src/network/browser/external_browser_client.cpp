#include "network/browser/external_browser_client.h"

#include "data/cipher/primitives.h"
#include "data/user/user_information.h"
#include "engine/http/url.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace KELMO_APP::Scene::Common::ExternalBrowser {
namespace {

/// The parts of the FAQ site that are told who is asking.
constexpr std::array PassKelmoIdPaths{"/faq/index/", "/contact/faq_list/", "/contact/note_c/"};
constexpr int KeyIterations = 1000;

std::string Reversed(const std::string& text) { return {text.rbegin(), text.rend()}; }

std::string WithPlayerNumber(const std::string& url, bool isDeleteUser) {
  const auto& faq = platform::Settings::Current().faq;
  const auto argument = [&](const std::string& key) {
    return UrlArgumentCreator::CreateUrlArgument(UserInformation::KelmoNumber(), key, faq.salt, isDeleteUser);
  };
  if (isDeleteUser) return url + "?direct=kelmovane_pp_net&" + argument(faq.deleteUserCommonKey);
  return ExternalBrowserClient::IsFAQUrl(url) ? url + "?" + argument(faq.commonKey) : url;
}

}  // namespace

void ExternalBrowserClient::CreateDialog(Action onYes, Action onNo) {
  DialogHandler::ShowYesNoDialog(DialogMessage, std::move(onYes), std::move(onNo));
}

void ExternalBrowserClient::CreateDialog(const std::string& message, Action onYes, Action onNo, int fontSize) {
  DialogHandler::ShowYesNoDialog(fmt::format("{}\n\n{}", DialogMessage, message), std::move(onYes), std::move(onNo),
                                 fontSize);
}

void ExternalBrowserClient::ShowMaintenanceDialog(Action onYes, Action onNo) {
  DialogHandler::ShowYesNoErrorDialog(DialogMessage, std::move(onYes), std::move(onNo));
}

void ExternalBrowserClient::OpenURL(const std::string& url, bool isDeleteUser) {
  FirebaseAnalyticsHandler::ClickCollaboURL(url);
  platform::Browser::Current().Open(WithPlayerNumber(url, isDeleteUser));
}

bool ExternalBrowserClient::IsFAQUrl(const std::string& url) {
  const auto link = Url::Parse(url);
  return link && std::ranges::any_of(PassKelmoIdPaths, [&](const char* path) {
           const auto section = Url::Parse(platform::Settings::Current().addresses.faqSite + path);
           return section && link->host == section->host && link->path.starts_with(section->path);
         });
}

std::string UrlArgumentCreator::CreateUrlArgument(const std::string& appUserId, const std::string& commonKey,
                                                  const std::string& salt, bool isDeleteUser) {
  // The site makes the same password again from the date, time and number that travel in the clear.
  const DateTime now = AbsoluteTimer::GetCurrentTime();
  const std::string rid = fmt::format("{:04}", Random::Range(0, 10'000));
  const std::string password = Reversed(now.Format("mmHH")) + rid + Reversed(now.Format("MMyyyydd")) + commonKey;

  const Bytes key = DeriveKey(password, AsBytes(salt), KeyIterations);
  const Bytes iv = RandomBytes(AesIvSize);
  const Bytes enciphered = EncryptAes(key, iv, AsBytes(ToBase64(AsBytes(appUserId))));
  const std::string userId = salt + ToUpperHex(iv) + ToUpperHex(AsBytes(ToBase64(enciphered)));

  const std::string link = isDeleteUser ? "" : platform::Settings::Current().faq.linkToken;
  return fmt::format("link={}&user_id={}&dt={}&tm={}&rid={}", link, userId, now.Format("yyyyMMdd"), now.Format("HHmm"),
                     rid);
}

}  // namespace KELMO_APP::Scene::Common::ExternalBrowser
