/*
 * Builds the requests for song lists, song details and song archives, and deciphers one of the
 * answers. The list and detail requests read `SaveCacheData` while they are constructed and add
 * the date of the cached answer, so the cache must be up to date before that. Most downloads send
 * the song id as the plain field `mid`; the Android catalogue download sends it enciphered along
 * with the player's fields.
 */
#include "network/api/melody/melody_requests.h"

#include "data/save/save_cache_data.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;
using Message = OfflineMessageLibrary;

struct SubscriptionDownloadParameter : KelmoParameterBase {
  std::string mid;
  JSON_FIELDS_AFTER(KelmoParameterBase, SubscriptionDownloadParameter, mid)
};

}  // namespace

namespace InitialActivate {

// The caller chooses the offline setting here; the other requests in this group of songs have
// theirs fixed.
InitialMelodyListRequest::InitialMelodyListRequest(OfflineStatus offline)
    : PostRequestBase({"c7c885a4070bce37cd1", offline, None}) {
  const std::string& date = SaveCacheData::InitialMelodyCache().LastResponseDate();
  // Without a stored date the field is left out altogether, not sent empty, and the request asks
  // for the full list.
  if (!date.empty()) _form.Set({"last_updated", date});
}

InitialMelodyDownloadRequest::InitialMelodyDownloadRequest(const std::string& melodyId)
    : PostRequestBase({"1a8652e14a8ff82e2f3", NotPermitted, Checksum, {Message::CouldNotInitialMelodyDownload}},
                      {{"mid", melodyId}}) {}

}  // namespace InitialActivate

namespace Audition {

AuditionMelodyDownloadRequest::AuditionMelodyDownloadRequest(const std::string& melodyId)
    : PostRequestBase({"d93412fb42543426046", NotPermitted, None, {"試聴データを取得できませんでした。"}},
                      {{"mid", melodyId}}) {}

}  // namespace Audition

namespace MelodySelect {

MelodyExpansionDataRequest::MelodyExpansionDataRequest(bool isEnableLastUpdate)
    : PostRequestBase({"16d834b2895fb49578c", NotPermitted, None, {"楽曲情報を取得できませんでした。"}}) {
  const std::string& day = SaveCacheData::MelodyExpansionData().update_day;
  // Both conditions must hold: passing false asks for everything even when a date is cached. The
  // field is `update_day` here, not `last_updated`.
  if (isEnableLastUpdate && !day.empty()) _form.Set({"update_day", day});
}

}  // namespace MelodySelect

namespace Pack {

MelodyPackSubscriptionRequest::MelodyPackSubscriptionRequest(const std::string& productId, const std::string& collaboId)
    : PostRequestBase({"mbv3xhtrqn3yj5yytoe", NotPermitted, Checksum, {Message::CouldNotMelodyDownload}},
                      {{"product_id", productId}, {"collabo_id", collaboId}}) {}

PurchasedPackMelodyDownloadRequest::PurchasedPackMelodyDownloadRequest(const std::string& melodyId)
    : PostRequestBase({"4ce80bb1ec5691c529d", AllowRetry, Checksum, {Message::CouldNotMelodyDownload}},
                      {{"mid", melodyId}}) {}

}  // namespace Pack

namespace Subscription {

MelodyListDownloadRequest::MelodyListDownloadRequest(bool isEnableLastUpdate)
    : PostRequestBase(
          {"5f6e3e8d5eabade94b3", NotPermitted, Checksum, {Message::CouldNotGetDeliveryMelodyInformation}}) {
  const auto& cache = SaveCacheData::Instance();
  // Asks the cache whether it holds a catalogue at all; without one there is no date to send,
  // whatever the caller passed.
  if (isEnableLastUpdate && cache.HasSubscriptionMelodiesCached()) {
    _form.Set({"last_updated", cache.SubscriptionMelodies().last_response_date});
  }
}

}  // namespace Subscription

namespace Subscription::Android {

AndroidSubscriptionMelodyDownloadRequest::AndroidSubscriptionMelodyDownloadRequest(const std::string& melodyId)
    : PostRequestBase({"7f716b6614f5baa97b2", NotPermitted, Checksum, {Message::CouldNotMelodyDownload}},
                      Form::Enciphered(AES256CBC::Key::Subscription,
                                       SubscriptionDownloadParameter{KelmoParameterBase::OfPlayer(), melodyId})) {}

// Undoes the cipher first and then parses the plain text as JSON. The key is the one that the
// request was enciphered with, so the two must change together.
SubscriptionDownloadContents AndroidSubscriptionMelodyDownloadResponse::Decipher() const {
  return Json::Read<SubscriptionDownloadContents>(AES256CBC::Decrypt(AES256CBC::Key::Subscription, Entry()));
}

}  // namespace Subscription::Android

}  // namespace KELMO_APP::Network::API
