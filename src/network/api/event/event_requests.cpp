/*
 * Builds the event requests and the request for the collaboration list. Each constructor hands
 * `PostRequestBase` a descriptor, holding the request's identifier, its offline and checksum
 * settings and sometimes an error message, followed by the form if there is one. Simple requests
 * send named fields, while the stage result and the advert requests fill a parameter struct and
 * send it enciphered. Those structs build on `EventParameterBase`, which puts the event id after
 * the player's own fields.
 */
#include "network/api/event/event_requests.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;
using Message = OfflineMessageLibrary;

// Base of the parameters that are sent enciphered; requests with plain fields pass `eid` directly
// instead.
struct EventParameterBase : KelmoParameterBase {
  // Aggregate initialisation: `OfPlayer()` fills the base part and `eventId` fills `eid`, so the
  // order of the two values matters.
  static EventParameterBase Of(const std::string& eventId) { return {OfPlayer(), eventId}; }

  std::string eid;
  JSON_FIELDS_AFTER(KelmoParameterBase, EventParameterBase, eid)
};

// Filled by position, and the members are all `int`, so the compiler won't notice two swapped
// values. A value left out at the end becomes 0.
struct EventResultParameter : EventParameterBase {
  int stage_id, difficulty_id, clear, last_cleared;
  JSON_FIELDS_AFTER(EventParameterBase, EventResultParameter, stage_id, difficulty_id, clear, last_cleared)
};

struct GetAdPointParameter : EventParameterBase {
  int normal_ad_type, sp_ad;
  JSON_FIELDS_AFTER(EventParameterBase, GetAdPointParameter, normal_ad_type, sp_ad)
};

// Names its advert field `ad_type`, where `GetAdPointParameter` has `normal_ad_type`; the names
// are part of what is sent.
struct GetResultAdPointParameter : EventParameterBase {
  int stage_id, difficulty_id, ad_type;
  JSON_FIELDS_AFTER(EventParameterBase, GetResultAdPointParameter, stage_id, difficulty_id, ad_type)
};

// Has no fields beyond the player's and the event id, and uses the inherited field list.
struct GetAdBonusPointParameter : EventParameterBase {};

}  // namespace

namespace Event::Collabo {

GetEventDataRequest::GetEventDataRequest(const std::string& eventId)
    : PostRequestBase({"ff5d6d03ff9f42e7064", AllowRetry, None, {Message::CouldNotGetEventData}}, {{"eid", eventId}}) {}

// Shares its error message with `GetEventDataRequest` and `GetEventPrizeListRequest`, so the text
// alone doesn't tell which of them failed.
GetEventPlayerStatusRequest::GetEventPlayerStatusRequest(const std::string& eventId)
    : PostRequestBase({"83183beba6088393dd8", AllowRetry, None, {Message::CouldNotGetEventData}}, {{"eid", eventId}}) {}

}  // namespace Event::Collabo

namespace Event {

GetEventListRequest::GetEventListRequest() : PostRequestBase({"ac6f59984e5a388629d", Permission, None}) {}

// The two flags become 1 or 0 in the parameters: a first clear of stage 12 in difficulty 2 gives
// `stage_id` 12, `difficulty_id` 2, `clear` 1 and `last_cleared` 0.
EventResultRequest::EventResultRequest(const std::string& eventId, int stageId, int difficultyId, bool isClear,
                                       bool wasCleared)
    : PostRequestBase(
          {"748589f3da17b35021e", AllowRetry, Checksum},
          Form::Enciphered(AES256CBC::Key::EventResult, EventResultParameter{EventParameterBase::Of(eventId), stageId,
                                                                             difficultyId, isClear, wasCleared})) {}

StageSkipRequest::StageSkipRequest(const std::string& eventId, int stageId, int difficultyId)
    : PostRequestBase({"c5efe7603cc748094d5", NotPermitted, Checksum},
                      {{"eid", eventId}, {"stage_id", stageId}, {"difficulty_id", difficultyId}}) {}

EventClearRequest::EventClearRequest(const std::string& eventId, int difficultyId)
    : PostRequestBase({"c6e6977d987ba3f25ac", NotPermitted, None},
                      {{"eid", eventId}, {"difficulty_id", difficultyId}}) {}

EventMelodyDownloadRequest::EventMelodyDownloadRequest(const std::string& eventId, const std::string& melodyId)
    : PostRequestBase({"d5a428824d4a4303b7c", AllowRetry, Checksum, {Message::CouldNotMelodyDownload}},
                      {{"eid", eventId}, {"mid", melodyId}}) {}

GetEventTextureRequest::GetEventTextureRequest(const std::string& eventId, int flag)
    : PostRequestBase({"168b53003ab5db711ef", NotPermitted, None}, {{"eid", eventId}, {"flag", flag}}) {}

GetEventPrizeListRequest::GetEventPrizeListRequest(const std::string& eventId)
    : PostRequestBase({"2754409bdad07945abf", AllowRetry, None, {Message::CouldNotGetEventData}}, {{"eid", eventId}}) {}

// Sends the same two fields as `GetEventPrizeRequest`; only the identifier differs, so the caller
// must pick the request that suits the prize's type.
GetEventMelodyRequest::GetEventMelodyRequest(const std::string& eventId, int prizeId)
    : PostRequestBase({"86cdfc4d071b4f827af", NotPermitted, Checksum}, {{"eid", eventId}, {"pid", prizeId}}) {}

GetEventPrizeRequest::GetEventPrizeRequest(const std::string& eventId, int prizeId)
    : PostRequestBase({"6d13cba3994e051c385", NotPermitted, Checksum}, {{"eid", eventId}, {"pid", prizeId}}) {}

// `isSpecialAd` is sent beside the advert type, not in place of it: type 3 with a special advert
// gives `normal_ad_type` 3 and `sp_ad` 1.
GetAdPointRequest::GetAdPointRequest(const std::string& eventId, int adType, bool isSpecialAd)
    : PostRequestBase({"0bcca6f7a299c4df80f", AllowRetry, Checksum},
                      Form::Enciphered(AES256CBC::Key::EventAdPoint,
                                       GetAdPointParameter{EventParameterBase::Of(eventId), adType, isSpecialAd})) {}

GetResultAdPointRequest::GetResultAdPointRequest(const std::string& eventId, int stageId, int difficultyId, int adType)
    : PostRequestBase(
          {"4e310e0267a5e85907d", AllowRetry, Checksum},
          Form::Enciphered(AES256CBC::Key::EventResultAd,
                           GetResultAdPointParameter{EventParameterBase::Of(eventId), stageId, difficultyId, adType})) {
}

// Each enciphered request in this group has a key of its own, so a key can't be swapped for that
// of another advert request.
GetAdBonusPointRequest::GetAdBonusPointRequest(const std::string& eventId)
    : PostRequestBase({"4f703262bb9e5adbdfa", AllowRetry, Checksum},
                      Form::Enciphered(AES256CBC::Key::EventAdBonusPoint,
                                       GetAdBonusPointParameter{EventParameterBase::Of(eventId)})) {}

}  // namespace Event

namespace Collabo {

CollaboListDownloadRequest::CollaboListDownloadRequest() : PostRequestBase({"4778b02417cee0ce5e0", Permission, None}) {}

}  // namespace Collabo

}  // namespace KELMO_APP::Network::API
