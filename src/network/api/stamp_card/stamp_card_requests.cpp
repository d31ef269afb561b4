#include "network/api/stamp_card/stamp_card_requests.h"

#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;
using Message = OfflineMessageLibrary;

}  // namespace

namespace StampCard {

GetStampCardRequest::GetStampCardRequest(OfflineStatus offline)
    : PostRequestBase({"5a19579b84d4282f721", offline, None, {"スタンプカード情報を取得できませんでした。"}}) {}

void GetStampCardResponse::OnSuccess(const GetStampCardResponse* answer) {
  const GetStampCardEntry entry = answer && answer->IsRequestSuccess() ? answer->Entry() : GetStampCardEntry();
  UserInformation::StampCardProperty() = StampCardProperty(entry);
}

GetMelodyPlayStampRequest::GetMelodyPlayStampRequest(int clear, bool boost)
    : PostRequestBase({"9ce7ab3b05066823ac7", AllowRetry, Checksum, {"スタンプ情報の確認ができませんでした。"}},
                      {{"clear", clear}, {"boost", boost}}) {}

GetAdStampRequest::GetAdStampRequest(AdStampType type)
    : PostRequestBase({"d82cbd1ed9b9fe35dc7", AllowRetry, Checksum, {"スタンプの獲得ができませんでした。"}},
                      {{"stype", type}}) {}

GetAdStampRequest::GetAdStampRequest(AdStampType type, const std::string& melodyId) : GetAdStampRequest(type) {
  _form.Set({"mid", melodyId});
}

StampMelodyListRequest::StampMelodyListRequest()
    : PostRequestBase({"20d6f9da4a12473930c", NotPermitted, None, {Message::CouldNotGetDeliveryMelodyInformation}}) {}

StampMelodyDownloadRequest::StampMelodyDownloadRequest(const std::string& melodyId, const std::string& cardId,
                                                       int pageNumber)
    : PostRequestBase({"b28d03e3cad563020c7", NotPermitted, Checksum, {Message::CouldNotMelodyDownload}},
                      {{"mid", melodyId}, {"sid", cardId}, {"snumber", pageNumber}}) {}

void StampMelodyDownloadResponse::ShowDownloadErrorDialog() const {
  constexpr int TakenOrExpired = 302;
  if (!IsErrorHandling()) return;
  DialogHandler::ShowOKDialog(Code() == TakenOrExpired ? "すでに特典楽曲をダウンロード済みか\n有効期限が切れています。"
                                                       : NetworkConstant::NetworkErrorMessage);
}

ReplacedStampMelodyListRequest::ReplacedStampMelodyListRequest()
    : PostRequestBase(
          {"4afd0f22f8861c9847c", NotPermitted, None, {"スタンプ特典楽曲の情報を\n復元できませんでした。"}}) {}

}  // namespace StampCard

}  // namespace KELMO_APP::Network::API
