/*
 * Keeps the scores that the ranking server has not yet answered for, and sends them. A play is
 * stored and saved first, then queued as a request; an answer removes it from the store, while a
 * missing one leaves it there for a later `QueueAll`.
 */
#include "common/song_data/pending_scores.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Common {
namespace {

using Play = RankingProperty::UpdateScoreRecord;

void Forget(const Play& play) {
  RankingProperty& ranking = UserInformation::RankingProperty();
  ranking.RemoveUpdateRankingScore(play._melodyId, play._difficulty, play._updateTime);
  ranking.RemoveMonthlyHighScore(play._melodyId, play._difficulty);
}

void Settle(const Play& play, bool isRanked) {
  Forget(play);
  if (isRanked) {
    const std::string month = AbsoluteTimer::GetCurrentTime().Format("yyyyMM");
    UserInformation::RankingProperty().RemoveRankingScore({play._melodyId, play._difficulty, month});
  }
  SaveData::Instance().Save();
}

NetworkConnecter& Queue(const Play& play, const Action& onSkipped = {}) {
  const auto onAnswer = [play, onSkipped](const RegisterScoreResponse* answer) {
    // A rank of 0 counts as ranked; a negative one still settles the play but leaves the stored
    // ranking alone.
    if (answer) return Settle(play, answer->Entry().ranking >= 0);
    if (onSkipped) onSkipped();
  };
  RegisterScoreRequest request(play._melodyId, play._difficulty, play._scored, play._updateTime, 1);
  return NetworkConnecter::Instance().RequestOrder(std::move(request), onAnswer);
}

}  // namespace

bool PendingScores::Any() { return !UserInformation::RankingProperty().GetAllUpdateRankingScore().empty(); }

Task<> PendingScores::Register(std::string melodyId, MelodyDifficulty difficulty, KelmoMelodyPlayScored played) {
  // One time serves both the stored play and the request, since `Forget` looks the play up by it.
  const std::int64_t playTime = AbsoluteTimer::GetCurrentUnixTime();
  UserInformation::RankingProperty().SetUpdateRankingScore(melodyId, difficulty, played, playTime);
  // Saved before the request goes out, so the play outlasts a close of the game while the answer
  // is pending.
  SaveData::Instance().Save();
  co_await Queue({melodyId, difficulty, played, playTime}).Connecting();
}

void PendingScores::QueueAll(const Action& onSkipped) {
  // The requests are not awaited here, and `onSkipped` can run once for each play that gets no
  // answer.
  for (const Play& play : UserInformation::RankingProperty().GetAllUpdateRankingScore()) Queue(play, onSkipped);
}

void PendingScores::DiscardAll() {
  for (const Play& play : UserInformation::RankingProperty().GetAllUpdateRankingScore()) Forget(play);
}

}  // namespace KELMO_APP::Scene::Common
