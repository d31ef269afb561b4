/*
 * Builds the notice and consent requests, and stores the information version that one of the
 * answers brings. Most requests here send few fields or none, and all of them use the `Permission`
 * offline setting.
 */
#include "network/api/notice/notice_requests.h"

#include "data/user/user_information.h"
#include "platform/settings.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;

}  // namespace

namespace Notice {

GetInformationListRequest::GetInformationListRequest(int infoType, int offset, int limit)
    : PostRequestBase({"ee69727082dd0eefd95", Permission, None},
                      {{"info_type", infoType}, {"offset", offset}, {"limit", limit}}) {}

GetUnreadInformationListRequest::GetUnreadInformationListRequest()
    : PostRequestBase({"42784a1fe0a9719e60f", Permission, None}) {}

// The ids travel as JSON text inside one form field, not as a field for each id.
ReadAccessNotificationRequest::ReadAccessNotificationRequest(const ReadAccessNotification& notices)
    : PostRequestBase({"4ae6f0f8f2b78c24b10", Permission, Checksum}, {{"info_id_list", Json::Write(notices)}}) {}

GetInformationVersionRequest::GetInformationVersionRequest()
    : PostRequestBase({"ivudcsj8yh6ntnapir2", Permission, None}) {}

// A null `answer` leaves the stored version as it was; otherwise the type and version are passed
// on together.
void GetInformationVersionResponse::OnSuccess(const GetInformationVersionResponse* answer) {
  if (answer)
    UserInformation::InformationVersionProperty().UpdateInformation(answer->Entry().appli_type,
                                                                    answer->Entry().version);
}

}  // namespace Notice

namespace Agreement {

GetAgreementInformationRequest::GetAgreementInformationRequest()
    : PostRequestBase({"055aa41874e860ff54e", Permission, Checksum}) {}

// The callback address is read from the current settings when the request is constructed, so a
// later change doesn't reach a request already built.
GetAgreementUrlRequest::GetAgreementUrlRequest()
    : PostRequestBase({"8f7e9473a191230a848", Permission, Checksum},
                      {{"callback_url", platform::Settings::Current().addresses.agreementCallback}}) {}

}  // namespace Agreement

}  // namespace KELMO_APP::Network::API
