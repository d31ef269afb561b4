#pragma once

#include "network/api/core/request.h"
#include "network/api/melody/melody_entries.h"

namespace KELMO_APP::Network::API::InitialActivate {

struct InitialMelodyListResponse : ResponseBase<InitialMelodyListEntry> {};

/// Fetches what has changed in the list of initial songs since it was cached.
struct InitialMelodyListRequest : PostRequestBase<InitialMelodyListResponse> {
  explicit InitialMelodyListRequest(OfflineStatus offline);
};

struct InitialMelodyDownloadResponse : ResponseBase<InitialMelodyDownloadEntry, Refusals> {};

/// Asks where an initial song's archive is.
struct InitialMelodyDownloadRequest : PostRequestBase<InitialMelodyDownloadResponse> {
  explicit InitialMelodyDownloadRequest(const std::string& melodyId);
};

}  // namespace KELMO_APP::Network::API::InitialActivate

namespace KELMO_APP::Network::API::Audition {

struct AuditionMelodyDownloadResponse : ResponseBase<AuditionMelodyDownloadEntry, OwnCodes{300}> {
  bool IsNoAuditionMelody() const { return IsErrorHandling(); }
};

/// Asks where a song's preview is.
struct AuditionMelodyDownloadRequest : PostRequestBase<AuditionMelodyDownloadResponse> {
  explicit AuditionMelodyDownloadRequest(const std::string& melodyId);
};

}  // namespace KELMO_APP::Network::API::Audition

namespace KELMO_APP::Network::API::MelodySelect {

struct MelodyExpansionDataResponse : ResponseBase<MelodyExpansionDataEntry> {};

/// Fetches the songs' details and the recommendations: all, or what has changed since they were cached.
struct MelodyExpansionDataRequest : PostRequestBase<MelodyExpansionDataResponse> {
  explicit MelodyExpansionDataRequest(bool isEnableLastUpdate);
};

}  // namespace KELMO_APP::Network::API::MelodySelect

namespace KELMO_APP::Network::API::Pack {

struct MelodyPackSubscriptionResponse : ResponseBase<MelodyPackSubscriptionEntry, OwnCodes{301}> {};

/// Claims a free collaboration pack. Code 301 means that the player already has it.
struct MelodyPackSubscriptionRequest : PostRequestBase<MelodyPackSubscriptionResponse> {
  MelodyPackSubscriptionRequest(const std::string& productId, const std::string& collaboId);
};

struct PurchasedPackMelodyDownloadResponse : ResponseBase<PurchasedPackMelodyDownloadEntry, Refusals> {};

/// Asks where the archive of a pack's song is.
struct PurchasedPackMelodyDownloadRequest : PostRequestBase<PurchasedPackMelodyDownloadResponse> {
  explicit PurchasedPackMelodyDownloadRequest(const std::string& melodyId);
};

}  // namespace KELMO_APP::Network::API::Pack

namespace KELMO_APP::Network::API::Subscription {

struct MelodyListDownloadResponse : ResponseBase<MelodyListDownloadEntry> {};

/// Fetches the catalogue: all, or what has changed since it was cached.
struct MelodyListDownloadRequest : PostRequestBase<MelodyListDownloadResponse> {
  explicit MelodyListDownloadRequest(bool isEnableLastUpdate);
};

}  // namespace KELMO_APP::Network::API::Subscription

namespace KELMO_APP::Network::API::Subscription::Android {

struct AndroidSubscriptionMelodyDownloadResponse : ResponseBase<EncryptedEntry, Refusals> {
  /// Throws unless the entry deciphers.
  SubscriptionDownloadContents Decipher() const;
};

/// Asks where a catalogue song's archive is.
struct AndroidSubscriptionMelodyDownloadRequest : PostRequestBase<AndroidSubscriptionMelodyDownloadResponse> {
  explicit AndroidSubscriptionMelodyDownloadRequest(const std::string& melodyId);
};

}  // namespace KELMO_APP::Network::API::Subscription::Android
