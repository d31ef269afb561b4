#pragma once

#include "network/api/core/request.h"
#include "network/api/event/collabo_entries.h"
#include "network/api/event/event_entries.h"

namespace KELMO_APP::Network::API::Event::Collabo {

struct GetEventDataResponse : ResponseBase<GetEventDataEntry, EveryCode> {};

/// Fetches an event's stages and rules.
struct GetEventDataRequest : PostRequestBase<GetEventDataResponse> {
  explicit GetEventDataRequest(const std::string& eventId);
};

struct GetEventPlayerStatusResponse : ResponseBase<GetEventPlayerStatusEntry, EveryCode> {};

/// Fetches the player's progress in an event.
struct GetEventPlayerStatusRequest : PostRequestBase<GetEventPlayerStatusResponse> {
  explicit GetEventPlayerStatusRequest(const std::string& eventId);
};

}  // namespace KELMO_APP::Network::API::Event::Collabo

namespace KELMO_APP::Network::API::Event {

struct GetEventListResponse : ResponseBase<GetEventListEntry, EveryCode> {};

/// Lists the events.
struct GetEventListRequest : PostRequestBase<GetEventListResponse> {
  GetEventListRequest();
};

struct EventResultResponse : ResponseBase<EventResultEntry, EveryCode> {};

/// Reports a stage's play: whether it met the targets, and whether they had been met before.
struct EventResultRequest : PostRequestBase<EventResultResponse> {
  EventResultRequest(const std::string& eventId, int stageId, int difficultyId, bool isClear, bool wasCleared);
};

struct StageSkipResponse : ResponseBase<StageSkipEntry, EveryCode> {};

/// Clears a stage with points.
struct StageSkipRequest : PostRequestBase<StageSkipResponse> {
  StageSkipRequest(const std::string& eventId, int stageId, int difficultyId);
};

struct EventClearResponse : ResponseBase<EventClearEntry, EveryCode> {};

/// Reports that every stage of a difficulty is cleared.
struct EventClearRequest : PostRequestBase<EventClearResponse> {
  EventClearRequest(const std::string& eventId, int difficultyId);
};

struct EventMelodyDownloadResponse : ResponseBase<EventMelodyDownloadEntry, EveryCode> {};

/// Asks where the archive of a stage's song is.
struct EventMelodyDownloadRequest : PostRequestBase<EventMelodyDownloadResponse> {
  EventMelodyDownloadRequest(const std::string& eventId, const std::string& melodyId);
};

struct GetEventTextureResponse : ResponseBase<GetEventTextureEntry, EveryCode> {};

/// Asks where an event's picture archive is.
struct GetEventTextureRequest : PostRequestBase<GetEventTextureResponse> {
  GetEventTextureRequest(const std::string& eventId, int flag);
};

struct GetEventPrizeListResponse : ResponseBase<GetEventPrizeListEntry, EveryCode> {};

/// Lists what an event's points can buy.
struct GetEventPrizeListRequest : PostRequestBase<GetEventPrizeListResponse> {
  explicit GetEventPrizeListRequest(const std::string& eventId);
};

struct GetEventMelodyResponse : ResponseBase<GetEventMelodyEntry, EveryCode> {};

/// Exchanges points for a song.
struct GetEventMelodyRequest : PostRequestBase<GetEventMelodyResponse> {
  GetEventMelodyRequest(const std::string& eventId, int prizeId);
};

struct GetEventPrizeResponse : ResponseBase<GetEventPrizeEntry, EveryCode> {};

/// Exchanges points for any other prize.
struct GetEventPrizeRequest : PostRequestBase<GetEventPrizeResponse> {
  GetEventPrizeRequest(const std::string& eventId, int prizeId);
};

struct GetAdPointResponse : ResponseBase<GetAdPointEntry, EveryCode> {};

/// Collects the points of an advert on the stage map.
struct GetAdPointRequest : PostRequestBase<GetAdPointResponse> {
  GetAdPointRequest(const std::string& eventId, int adType, bool isSpecialAd);
};

struct GetResultAdPointResponse : ResponseBase<GetResultAdPointEntry, EveryCode> {};

/// Collects the points of an advert on a stage's result.
struct GetResultAdPointRequest : PostRequestBase<GetResultAdPointResponse> {
  GetResultAdPointRequest(const std::string& eventId, int stageId, int difficultyId, int adType);
};

struct GetAdBonusPointResponse : ResponseBase<GetAdBonusPointEntry, EveryCode> {};

/// Collects the bonus for a run of adverts.
struct GetAdBonusPointRequest : PostRequestBase<GetAdBonusPointResponse> {
  explicit GetAdBonusPointRequest(const std::string& eventId);
};

}  // namespace KELMO_APP::Network::API::Event

namespace KELMO_APP::Network::API::Collabo {

struct CollaboListDownloadResponse : ResponseBase<CollaboListDownloadEntry> {};

/// Lists the collaborations with other apps.
struct CollaboListDownloadRequest : PostRequestBase<CollaboListDownloadResponse> {
  CollaboListDownloadRequest();
};

}  // namespace KELMO_APP::Network::API::Collabo
