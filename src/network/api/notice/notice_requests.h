#pragma once

#include "network/api/core/request.h"
#include "network/api/notice/notice_entries.h"

namespace KELMO_APP::Network::API::Notice {

struct GetInformationListResponse : ResponseBase<GetInformationListEntry> {};

/// Fetches one page of the notices of a type.
struct GetInformationListRequest : PostRequestBase<GetInformationListResponse> {
  GetInformationListRequest(int infoType, int offset, int limit);
};

struct GetUnreadInformationListResponse : ResponseBase<GetUnreadInformationListEntry> {};

/// Asks which notices the player has not read.
struct GetUnreadInformationListRequest : PostRequestBase<GetUnreadInformationListResponse> {
  GetUnreadInformationListRequest();
};

struct ReadAccessNotificationResponse : ResponseBase<ReadAccessNotificationEntry> {};

/// Marks notices as read, which hands out their prizes.
struct ReadAccessNotificationRequest : PostRequestBase<ReadAccessNotificationResponse> {
  explicit ReadAccessNotificationRequest(const ReadAccessNotification& notices);
};

struct GetInformationVersionResponse : ResponseBase<GetInformationVersionEntry> {
  static void OnSuccess(const GetInformationVersionResponse* answer);
};

/// Asks which version of the information pages is current.
struct GetInformationVersionRequest : PostRequestBase<GetInformationVersionResponse> {
  GetInformationVersionRequest();
};

}  // namespace KELMO_APP::Network::API::Notice

namespace KELMO_APP::Network::API::Agreement {

/// An answer of the consent portal, which sends its entry as the first of a list.
template <class TEntry, OwnCodes Own>
struct AgreementResponseBase : ResponseBase<TEntry, Own> {
  const TEntry& Entry() const { return this->Payload.entrys.front(); }
  /// The portal is not available.
  bool IsInvalid() const { return this->Code() == 311; }
};

struct GetAgreementInformationResponse : AgreementResponseBase<GetAgreementInformationEntry, Refusals> {
  /// The portal wants to ask the player again.
  bool IsDisableUser() const { return IsErrorHandling(); }
};

/// Asks what the player has consented to.
struct GetAgreementInformationRequest : PostRequestBase<GetAgreementInformationResponse> {
  GetAgreementInformationRequest();
};

struct GetAgreementUrlResponse : AgreementResponseBase<GetAgreementUrlEntry, OwnCodes{311}> {};

/// Asks where the consent page is.
struct GetAgreementUrlRequest : PostRequestBase<GetAgreementUrlResponse> {
  GetAgreementUrlRequest();
};

}  // namespace KELMO_APP::Network::API::Agreement
