#pragma once

#include "data/song/prize_type.h"
#include "network/api/core/request.h"
#include "network/api/prize/prize_entries.h"

namespace KELMO_APP::Network::API::Prize {

struct GetPrizeListResponse : ResponseBase<GetPrizeListEntry> {};

/// Lists the player's prizes.
struct GetPrizeListRequest : PostRequestBase<GetPrizeListResponse> {
  explicit GetPrizeListRequest(OfflineStatus offline);
};

struct GetPrizeInformationResponse : ResponseBase<GetPrizeInformationEntry> {};

/// Asks how large a prize's file is and which songs it holds. `size` chooses among a wallpaper's sizes.
struct GetPrizeInformationRequest : PostRequestBase<GetPrizeInformationResponse> {
  GetPrizeInformationRequest(int prizeId, PrizeType type, const std::string& size);
};

struct GetPrizeResponse : ResponseBase<GetPrizeEntry> {};

/// Asks where a prize's file is. A negative `number` is sent empty.
struct GetPrizeRequest : PostRequestBase<GetPrizeResponse> {
  GetPrizeRequest(int prizeId, PrizeType type, const std::string& size, int number);
};

struct GetAllPrizeListResponse : ResponseBase<GetAllPrizeListEntry> {};

/// Lists every prize on offer.
struct GetAllPrizeListRequest : PostRequestBase<GetAllPrizeListResponse> {
  GetAllPrizeListRequest();
};

}  // namespace KELMO_APP::Network::API::Prize
