/*
 * Builds the requests for start-up, accounts, take-over and the login bonus, and stores what their
 * answers bring. Each constructor fixes the endpoint, its offline behaviour and the first form
 * fields; the base class adds the checksum and any enciphered block before each attempt. The
 * keyword answer supplies the checksum in `UserInformation`, so that request has to succeed before
 * those marked `Checksum` can normally be sent. The server time answer sets `AbsoluteTimer`, on
 * which the start-up report's timestamp depends.
 */
#include "network/api/account/account_requests.h"

#include "data/device/device_information.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/connection/network_async_connector.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;
using Message = OfflineMessageLibrary;

struct LastStartUpReport {
  int64_t unixTime = 0;
};

struct TakeOverSettingParameter : KelmoParameterBase {
  std::string passcode;
  JSON_FIELDS_AFTER(KelmoParameterBase, TakeOverSettingParameter, passcode)
};

/// Has no user key: the account is named by its number.
struct TakeOverExecutionParameter {
  // `Form::Enciphered` calls this on its block before each encryption. This type does not derive
  // from `KelmoParameterBase`, so it has to bring its own.
  void UpdateChecksum() { checksum = UserInformation::Instance().Checksum(); }

  std::string checksum;
  std::string kelmo_no;
  std::string passcode;
  JSON_FIELDS(TakeOverExecutionParameter, checksum, kelmo_no, passcode)
};

}  // namespace

namespace StartUp {

ServerTimeRequest::ServerTimeRequest(bool checkEndDate)
    : PostRequestBase({"7009d507284e8afbad0", Permission, None}), _checkEndDate(checkEndDate) {}

void ServerTimeResponse::ParsePayload(std::string_view text) {
  ResponseBase::ParsePayload(text);
  // A failure that still carries a time sets the clock too, for example code 999 with a
  // `datetime`. A failure without one leaves the clock alone.
  if (IsRequestSuccess() || !Entry().datetime.empty()) AbsoluteTimer::UpdateConnectServerTime(Entry().datetime);
}

void ServerTimeResponse::OnSuccess(const ServerTimeResponse* answer) {
  // A real answer needs nothing more here, because parsing it has already dealt with the clock.
  if (!answer) AbsoluteTimer::UpdateConnectTerminalTime();
}

ChecksumKeywordIssueRequest::ChecksumKeywordIssueRequest()
    : PostRequestBase({"csqicbg4kzl3p1szl9g", Permission, None}) {}

void ChecksumKeywordIssueResponse::OnSuccess(const ChecksumKeywordIssueResponse* answer) {
  if (answer) UserInformation::Instance().SetChecksum(answer->Entry().keyword);
}

StartUpRequest::StartUpRequest()
    : PostRequestBase({"34a492b2d8a63ed71aa", Permission, Checksum},
                      {{"model", DeviceInformation::GetModel()},
                       {"device", DeviceInformation::GetDevice()},
                       {"os_version", DeviceInformation::GetSystemVersion()}}) {}

std::optional<StartUpRequest> StartUpRequest::CreateRequest() {
  // Without a checksum, `Seal` could throw when the request is set up, so no request is made at
  // all.
  if (!UserInformation::Property().IsUserKeyExist() || !UserInformation::Instance().IsChecksumIssued())
    return std::nullopt;
  return StartUpRequest();
}

void StartUpRequest::SendAsync() {
  const auto onAnswer = [](const StartUpResponse* answer) {
    if (answer->IsRequestSuccess()) StartUpResponse::OnSuccess(answer);
  };
  NetworkAsyncConnector::Instance().RequestOrder(CreateRequest(), onAnswer).StartConnect();
}

void StartUpResponse::OnSuccess(const StartUpResponse* answer) {
  // A time taken from the device's clock is not recorded; the previous report's time then stays.
  if (answer && AbsoluteTimer::IsServerConnected())
    App::Get<LastStartUpReport>().unixTime = AbsoluteTimer::GetCurrentUnixTime();
}

platform::DateTime StartUpResponse::ConnectTime() {
  // The current time stands in only if the stored seconds cannot be turned into a date.
  return platform::DateTime::TryFromUnixSeconds(App::Get<LastStartUpReport>().unixTime, AbsoluteTimer::UtcOffset)
      .value_or(AbsoluteTimer::GetCurrentTime());
}

CheckUpdateRequest::CheckUpdateRequest() : PostRequestBase({"fe8a5c202de95d538fe", Permission, None}) {}

}  // namespace StartUp

namespace User {

// The form is not escaped here either, so the nickname must hold neither "&" nor "=".
UserRegisterRequest::UserRegisterRequest(const std::string& nickname)
    : PostRequestBase({"ure7mjacytksao8qjsz", NotPermitted, Checksum},
                      {{"nickname", nickname},
                       {"model", DeviceInformation::GetModel()},
                       {"device", DeviceInformation::GetDevice()},
                       {"os_version", DeviceInformation::GetSystemVersion()}}) {}

// Replaces the dialog's default button label and its default back-key index of 0.
NicknameChangeRequest::NicknameChangeRequest(const std::string& nickname)
    : PostRequestBase({"ncv73hgowsh1s0ltjac", AllowRetry, Checksum, {"名前を変更できませんでした。", "もどる", 1}},
                      {{"nickname", nickname}}) {}

GetUserInformationRequest::GetUserInformationRequest() : PostRequestBase({"uiu285mcbt8so4jf72p", Permission, None}) {}

void GetUserInformationResponse::OnSuccess(const GetUserInformationResponse* answer) {
  // A skipped request leaves the record as it was. The result code is not looked at, so call this
  // only with a successful answer.
  if (!answer) return;
  UserInformation::Property()._userName = answer->Entry().nickname;
  UserInformation::SetKelmoNumber(answer->Entry().kelmo_no);
}

}  // namespace User

namespace TakeOver {

TakeOverSettingRequest::TakeOverSettingRequest(bool isSetting)
    : PostRequestBase({"803db521443237db011", NotPermitted, Checksum, {Message::CouldNotIssueTakeOverCode}}),
      _passCode(isSetting ? CreatePassCode() : "") {
  // An inquiry makes no new code and must not overwrite the one the player already has.
  if (isSetting) UserInformation::Property()._passCode = _passCode;
  // The form is set here and not passed to the base, because `_passCode` is initialised only after
  // the base. The block keeps its own code, so another attempt sends the same one.
  _form = Form::Enciphered(AES256CBC::Key::TakeOverEncrypted,
                           TakeOverSettingParameter{KelmoParameterBase::OfPlayer(), _passCode});
}

// Each byte gives two digits: 6 x 2 = 12.
std::string TakeOverSettingRequest::CreatePassCode() { return ToUpperHex(RandomBytes(6)); }

// The block's checksum is left out on purpose: it is filled in at each attempt.
TakeOverExecutionRequest::TakeOverExecutionRequest(const std::string& kelmoNumber, const std::string& passCode)
    : PostRequestBase({"4ad852e960d1a842a01", NotPermitted, Checksum, {Message::CouldNotTakeOver}},
                      Form::Enciphered(AES256CBC::Key::TakeOverEncrypted,
                                       TakeOverExecutionParameter{.kelmo_no = kelmoNumber, .passcode = passCode})) {}

TakeOverExecutionResponseReceiveParameter TakeOverExecutionResponse::Decipher() const {
  // Answers use a different key from the one that enciphers the request.
  return Json::Read<TakeOverExecutionResponseReceiveParameter>(
      AES256CBC::Decrypt(AES256CBC::Key::TakeOverDecrypted, Entry()));
}

}  // namespace TakeOver

namespace LoginBonus {

// The caller chooses the offline behaviour; with `Permission` the text is not shown, as the
// request is skipped.
LoginBonusRequest::LoginBonusRequest(OfflineStatus offline)
    : PostRequestBase({"451b1ecbb1018f232bb", offline, Checksum, {"ログインできませんでした。"}}) {}

}  // namespace LoginBonus

}  // namespace KELMO_APP::Network::API
