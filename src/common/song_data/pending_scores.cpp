#include "common/song_data/pending_scores.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common {
namespace {

void Settle(const RankingProperty::UpdateScoreRecord& play) {
  RankingProperty& ranking = UserInformation::RankingProperty();
  ranking.RemoveUpdateRankingScore(play._melodyId, play._difficulty, play._updateTime);
  ranking.RemoveMonthlyHighScore(play._melodyId, play._difficulty);
  SaveData::Instance().Save();
}

}  // namespace

bool PendingScores::Any() { return !UserInformation::RankingProperty().GetAllUpdateRankingScore().empty(); }

void PendingScores::QueueAll(const Action& onSkipped) {
  for (const auto& play : UserInformation::RankingProperty().GetAllUpdateRankingScore()) {
    RegisterScoreRequest request(play._melodyId, play._difficulty, play._scored, play._updateTime, 1);
    NetworkConnecter::Instance().RequestOrder(std::move(request),
                                              [play, onSkipped](const RegisterScoreResponse* answer) {
                                                if (answer) return Settle(play);
                                                if (onSkipped) onSkipped();
                                              });
  }
}

}  // namespace KELMO_APP::Scene::Common
