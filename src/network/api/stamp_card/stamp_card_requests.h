#pragma once

#include "network/api/core/request.h"
#include "network/api/stamp_card/stamp_card_entries.h"

namespace KELMO_APP::Network::API::StampCard {

/// What an advert's stamp is given for.
enum class AdStampType { Chance = 1, Compassion, Bonus, Questionnaire };

struct GetStampCardResponse : ResponseBase<GetStampCardEntry, Refusals> {
  /// Replaces the player's card; with an empty one when there is no answer or it is a refusal.
  static void OnSuccess(const GetStampCardResponse* answer);
};

/// Fetches the current card.
struct GetStampCardRequest : PostRequestBase<GetStampCardResponse> {
  explicit GetStampCardRequest(OfflineStatus offline);
};

struct GetMelodyPlayStampResponse : ResponseBase<GetMelodyPlayStampEntry> {};

/// Collects the stamps of a play. `clear` is 0 for a failure, 1 for a clear and 2 for a full combo.
struct GetMelodyPlayStampRequest : PostRequestBase<GetMelodyPlayStampResponse> {
  GetMelodyPlayStampRequest(int clear, bool boost);
};

struct GetAdStampResponse : ResponseBase<GetAdStampEntry> {};

/// Collects the stamp of a rewarded advert.
struct GetAdStampRequest : PostRequestBase<GetAdStampResponse> {
  explicit GetAdStampRequest(AdStampType type);
  GetAdStampRequest(AdStampType type, const std::string& melodyId);
};

struct StampMelodyListResponse : ResponseBase<StampMelodyListEntry> {};

/// Lists the songs that stamps can win.
struct StampMelodyListRequest : PostRequestBase<StampMelodyListResponse> {
  StampMelodyListRequest();
};

struct StampMelodyDownloadResponse : ResponseBase<StampMelodyDownloadEntry, Refusals> {
  /// Says why the song was refused; does nothing when it was not.
  void ShowDownloadErrorDialog() const;
};

/// Asks where the archive of a page's reward song is.
struct StampMelodyDownloadRequest : PostRequestBase<StampMelodyDownloadResponse> {
  StampMelodyDownloadRequest(const std::string& melodyId, const std::string& cardId, int pageNumber);
};

struct ReplacedStampMelodyListResponse : ResponseBase<ReplacedStampMelodyListEntry> {};

/// Lists the reward songs that the player may download again.
struct ReplacedStampMelodyListRequest : PostRequestBase<ReplacedStampMelodyListResponse> {
  ReplacedStampMelodyListRequest();
};

}  // namespace KELMO_APP::Network::API::StampCard
