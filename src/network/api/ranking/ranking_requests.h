#pragma once

#include "network/api/core/request.h"
#include "network/api/ranking/ranking_entries.h"

namespace KELMO_APP::Network::API::Ranking {

struct GetHighScoreResponse : ResponseBase<GetHighScoreEntry, OwnCodes{300}> {
  bool IsOldScore() const { return IsErrorHandling(); }
};

/// Fetches the player's best records: all of them, or that of one course.
struct GetHighScoreRequest : PostRequestBase<GetHighScoreResponse> {
  GetHighScoreRequest();
  GetHighScoreRequest(const std::string& melodyId, MelodyDifficulty course);
};

struct GetMonthlyHighScoreResponse : ResponseBase<GetMonthlyHighScoreEntry, OwnCodes{300}> {
  bool IsOldScore() const { return IsErrorHandling(); }
};

/// Fetches the player's best record of a month.
struct GetMonthlyHighScoreRequest : PostRequestBase<GetMonthlyHighScoreResponse> {
  GetMonthlyHighScoreRequest(const std::string& yyyymm, const std::string& melodyId, MelodyDifficulty course);
};

struct GetScoreRankingResponse : ResponseBase<GetScoreRankingEntry> {};

/// Fetches a month's ranking.
struct GetScoreRankingRequest : PostRequestBase<GetScoreRankingResponse> {
  GetScoreRankingRequest(const std::string& yyyymm, const std::string& melodyId, MelodyDifficulty course);
};

struct RegisterScoreResponse : ResponseBase<RegisterScoreEntry> {};

/// Registers one play; `timestamp` is in Unix seconds.
struct RegisterScoreRequest : PostRequestBase<RegisterScoreResponse> {
  RegisterScoreRequest(const std::string& melodyId, MelodyDifficulty course, const KelmoMelodyPlayScored& scored,
                       int64_t timestamp, int playCount);
};

struct RegisterHighScoresResponse : ResponseBase<RegisterHighScoresEntry, OwnCodes{600}> {
  bool IsBatchError() const { return IsErrorHandling(); }
};

/// Registers many best records at once.
struct RegisterHighScoresRequest : PostRequestBase<RegisterHighScoresResponse> {
  explicit RegisterHighScoresRequest(const std::vector<ScoreParameter>& scores);
};

struct SendScoreResponse : ResponseBase<SendScoreEntry> {};

/// Registers the score of an event stage.
struct SendScoreRequest : PostRequestBase<SendScoreResponse> {
  SendScoreRequest(const std::string& melodyId, int score, MelodyDifficulty course);
};

struct GetRankingResponse : ResponseBase<GetRankingEntry> {};

/// Fetches the ranking of the scores sent with `SendScoreRequest`.
struct GetRankingRequest : PostRequestBase<GetRankingResponse> {
  GetRankingRequest(const std::string& melodyId, MelodyDifficulty course);
};

}  // namespace KELMO_APP::Network::API::Ranking

namespace KELMO_APP::Network::API::Favorite {

struct FavoriteChangeResponse : ResponseBase<FavoriteChangeEntry, EveryCode> {
  /// After a success, marks the favourites as uploaded and saves the player record.
  static void OnSuccess(const FavoriteChangeResponse* answer);
};

/// Uploads the player's favourite songs.
struct FavoriteChangeRequest : PostRequestBase<FavoriteChangeResponse> {
  FavoriteChangeRequest();

  /// Uploads them through the silent queue.
  static void SendAsync();
};

}  // namespace KELMO_APP::Network::API::Favorite
