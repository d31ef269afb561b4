#include "network/api/prize/prize_requests.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;
using Message = OfflineMessageLibrary;

}  // namespace

namespace Prize {

GetPrizeListRequest::GetPrizeListRequest(OfflineStatus offline)
    : PostRequestBase({"c4d0e58813b87701745", offline, None, {Message::CouldNotGetPrizeList}}) {}

GetPrizeInformationRequest::GetPrizeInformationRequest(int prizeId, PrizeType type, const std::string& size)
    : PostRequestBase({"d4414528fc8513ad4f9", Permission, None}, {{"pid", prizeId}, {"ptype", type}, {"size", size}}) {}

GetPrizeRequest::GetPrizeRequest(int prizeId, PrizeType type, const std::string& size, int number)
    : PostRequestBase(
          {"d9680e4bdf160ee1a4b", Permission, None},
          {{"pid", prizeId}, {"ptype", type}, {"size", size}, {"no", number < 0 ? "" : std::to_string(number)}}) {}

GetAllPrizeListRequest::GetAllPrizeListRequest()
    : PostRequestBase({"6692069431ecac1f14b", NotPermitted, None, {"配布中の景品の情報を取得できませんでした。"}}) {}

}  // namespace Prize

}  // namespace KELMO_APP::Network::API
