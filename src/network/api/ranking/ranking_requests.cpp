#include "network/api/ranking/ranking_requests.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/connection/network_async_connector.h"

namespace KELMO_APP::Network::API {
namespace {

using enum ChecksumStatus;
using enum OfflineStatus;

struct RegisterScoreParameter : KelmoParameterBase {
  ScoreParameter play;

  friend void Fields(auto& io, RegisterScoreParameter& block) {
    block.VisitFields(io);
    block.play.VisitFields(io);
  }
};

struct RegisterHighScoresParameter : KelmoParameterBase {
  std::vector<ScoreParameter> score_list;
  JSON_FIELDS_AFTER(KelmoParameterBase, RegisterHighScoresParameter, score_list)
};

struct SendScoreParameter : KelmoParameterBase {
  int score;
  std::string mid;
  MelodyDifficulty course;
  JSON_FIELDS_AFTER(KelmoParameterBase, SendScoreParameter, score, mid, course)
};

struct FavoriteList {
  std::vector<std::string> list;
  JSON_FIELDS(FavoriteList, list)
};

}  // namespace

namespace Ranking {

GetHighScoreRequest::GetHighScoreRequest() : PostRequestBase({"9a21e97330c8527a8f3", NotPermitted, None}) {}

GetHighScoreRequest::GetHighScoreRequest(const std::string& melodyId, MelodyDifficulty course)
    : PostRequestBase({"9a21e97330c8527a8f3", Permission, None}, {{"music_id", melodyId}, {"course", course}}) {}

GetMonthlyHighScoreRequest::GetMonthlyHighScoreRequest(const std::string& yyyymm, const std::string& melodyId,
                                                       MelodyDifficulty course)
    : PostRequestBase({"27b9e954337a1ca9738", Permission, None},
                      {{"yyyymm", yyyymm}, {"music_id", melodyId}, {"course", course}}) {}

GetScoreRankingRequest::GetScoreRankingRequest(const std::string& yyyymm, const std::string& melodyId,
                                               MelodyDifficulty course)
    : PostRequestBase({"31c5cf42fa514af48de", Permission, None},
                      {{"yyyymm", yyyymm}, {"music_id", melodyId}, {"course", course}}) {}

RegisterScoreRequest::RegisterScoreRequest(const std::string& melodyId, MelodyDifficulty course,
                                           const KelmoMelodyPlayScored& scored, int64_t timestamp, int playCount)
    : PostRequestBase({"81b07cfb426ee76eb64", Permission, Checksum},
                      Form::Enciphered(AES256CBC::Key::RegisterScore,
                                       RegisterScoreParameter{KelmoParameterBase::OfPlayer(),
                                                              {melodyId, course, scored, timestamp, playCount}})) {}

RegisterHighScoresRequest::RegisterHighScoresRequest(const std::vector<ScoreParameter>& scores)
    : PostRequestBase({"87b3beba497010b456e", Permission, Checksum},
                      Form::Enciphered(AES256CBC::Key::RegisterScore,
                                       RegisterHighScoresParameter{KelmoParameterBase::OfPlayer(), scores})) {}

SendScoreRequest::SendScoreRequest(const std::string& melodyId, int score, MelodyDifficulty course)
    : PostRequestBase({"1591033782225721f8e", AllowRetry, Checksum, {"ハイスコアを登録できませんでした。"}},
                      Form::Enciphered(AES256CBC::Key::Ranking,
                                       SendScoreParameter{KelmoParameterBase::OfPlayer(), score, melodyId, course})) {}

GetRankingRequest::GetRankingRequest(const std::string& melodyId, MelodyDifficulty course)
    : PostRequestBase({"35a60696b8adbe0948f", NotPermitted, None, {"ランキング情報を取得できませんでした。"}},
                      {{"mid", melodyId}, {"course", course}}) {}

}  // namespace Ranking

namespace Favorite {

FavoriteChangeRequest::FavoriteChangeRequest()
    : PostRequestBase(
          {"09579e5720486370080", NotPermitted, Checksum},
          {{"music_id_list", Json::Write(FavoriteList{UserInformation::FavoriteMelodyProperty().Favorites()})}}) {}

void FavoriteChangeRequest::SendAsync() {
  // The player is free meanwhile, and a change made after the list left has still to be uploaded.
  const auto onAnswer =
      [sent = UserInformation::FavoriteMelodyProperty().Favorites()](const FavoriteChangeResponse* answer) {
        const bool isCurrent = sent == UserInformation::FavoriteMelodyProperty().Favorites();
        if (isCurrent) FavoriteChangeResponse::OnSuccess(answer);
      };
  NetworkAsyncConnector::Instance().RequestOrder(FavoriteChangeRequest(), onAnswer).StartConnect();
}

// Every code reaches here, and only a success means that the server holds the list: were another one taken for it,
// the next catalogue would bring back the server's old list in place of the player's.
void FavoriteChangeResponse::OnSuccess(const FavoriteChangeResponse* answer) {
  if (!answer || !answer->IsRequestSuccess()) return;
  UserInformation::FavoriteMelodyProperty().FavoriteUpdated();
  SaveData::Instance().Save(false);
}

}  // namespace Favorite

}  // namespace KELMO_APP::Network::API
