#pragma once

#include "network/api/account/account_entries.h"
#include "network/api/core/request.h"
#include "platform/date_time.h"

namespace KELMO_APP::Network::API::StartUp {

struct ServerTimeResponse : ResponseBase<ServerTimeEntry> {
  void ParsePayload(std::string_view text) override;
  /// Without an answer, the device's clock stands in.
  static void OnSuccess(const ServerTimeResponse* answer);
};

/// Sets the app clock.
class ServerTimeRequest : public PostRequestBase<ServerTimeResponse> {
 public:
  explicit ServerTimeRequest(bool checkEndDate);

  bool CheckEndDate() const override { return _checkEndDate; }

 private:
  bool _checkEndDate;
};

struct ChecksumKeywordIssueResponse : ResponseBase<ChecksumKeywordIssueEntry> {
  static void OnSuccess(const ChecksumKeywordIssueResponse* answer);
};

/// Fetches the keyword from which the checksum is made.
struct ChecksumKeywordIssueRequest : PostRequestBase<ChecksumKeywordIssueResponse> {
  ChecksumKeywordIssueRequest();
};

struct StartUpResponse : ResponseBase<StartUpEntry> {
  static void OnSuccess(const StartUpResponse* answer);
  /// When the last report of this run went through, on the app clock; the Unix epoch before the first.
  static platform::DateTime ConnectTime();
};

/// Tells the server that the player has opened the game, and on what device.
struct StartUpRequest : PostRequestBase<StartUpResponse> {
  StartUpRequest();

  /// Nothing while the player has no user key or no checksum; the queues ignore that.
  static std::optional<StartUpRequest> CreateRequest();
  /// Sends the report through the silent queue.
  static void SendAsync();
};

struct CheckUpdateResponse : ResponseBase<CheckUpdateEntry> {
  bool IsAnyUpdate() const { return IsRequestSuccess() && Entry().update_flag == 1; }
  bool IsForcedUpdate() const { return IsRequestSuccess() && Entry().update_flag == 2; }
};

/// Asks whether there is a newer version of the game.
struct CheckUpdateRequest : PostRequestBase<CheckUpdateResponse> {
  CheckUpdateRequest();
};

}  // namespace KELMO_APP::Network::API::StartUp

namespace KELMO_APP::Network::API::User {

struct UserRegisterResponse : ResponseBase<UserRegisterEntry, OwnCodes{300}> {
  /// The name holds a forbidden word.
  bool IsServerResponseNGWord() const { return IsErrorHandling(); }
};

/// Makes a new account.
struct UserRegisterRequest : PostRequestBase<UserRegisterResponse> {
  explicit UserRegisterRequest(const std::string& nickname);
};

struct NicknameChangeResponse : ResponseBase<NicknameChangeEntry, OwnCodes{300}> {
  /// The name holds a forbidden word.
  bool IsServerResponseNGWord() const { return IsErrorHandling(); }
};

/// Changes the player's name. The form is not escaped, so a name must hold neither "&" nor "=".
struct NicknameChangeRequest : PostRequestBase<NicknameChangeResponse> {
  explicit NicknameChangeRequest(const std::string& nickname);
};

struct GetUserInformationResponse : ResponseBase<GetUserInformationEntry> {
  /// Copies both into the player record, without saving it.
  static void OnSuccess(const GetUserInformationResponse* answer);
};

/// Fetches the player's name and number.
struct GetUserInformationRequest : PostRequestBase<GetUserInformationResponse> {
  GetUserInformationRequest();
};

}  // namespace KELMO_APP::Network::API::User

namespace KELMO_APP::Network::API::TakeOver {

struct TakeOverSettingResponse : ResponseBase<TakeOverSettingEntry, Refusals> {};

/// Registers a new take-over code, which is put in the player record at once, or asks about the existing one.
class TakeOverSettingRequest : public PostRequestBase<TakeOverSettingResponse> {
 public:
  explicit TakeOverSettingRequest(bool isSetting);

  /// Twelve random upper-case hexadecimal digits.
  static std::string CreatePassCode();
  const std::string& PassCode() const { return _passCode; }

 private:
  std::string _passCode;
};

struct TakeOverExecutionResponse : ResponseBase<EncryptedEntry, Refusals> {
  /// Throws unless the entry deciphers.
  TakeOverExecutionResponseReceiveParameter Decipher() const;
};

/// Moves an account to this device.
struct TakeOverExecutionRequest : PostRequestBase<TakeOverExecutionResponse> {
  TakeOverExecutionRequest(const std::string& kelmoNumber, const std::string& passCode);
};

}  // namespace KELMO_APP::Network::API::TakeOver

namespace KELMO_APP::Network::API::LoginBonus {

struct LoginBonusResponse : ResponseBase<LoginBonusEntry> {};

/// Collects the day's login bonus.
struct LoginBonusRequest : PostRequestBase<LoginBonusResponse> {
  explicit LoginBonusRequest(OfflineStatus offline);
};

}  // namespace KELMO_APP::Network::API::LoginBonus
