/*
 * Decides on entry whether a new login day has begun and what to do about scores the server lacks.
 * Waiting plays are sent and awaited, while the offer to register best scores runs on through
 * dialog callbacks after the task has ended. In that chain a refusal, a missing connection and a
 * failed request all lead to RegisterHighScoreCancel, and a success to RegisterHighScoreCompleted;
 * both end in UpdatedScore, which saves.
 */
#include "select/scene/entry_checks.h"

#include "common/dialogs/register_high_score_utility.h"
#include "common/lifecycle/start_up_checks.h"
#include "common/song_data/pending_scores.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

using Common::PendingScores;
using Common::Score::RegisterHighScoreUtility;

void UpdatedScore() {
  UserInformation::RankingProperty().UpdatedScore();
  SaveData::Instance().Save(false);
}

// The completed mark is set first, so that the save inside UpdatedScore covers it too.
void RegisterHighScoreCompleted() {
  UserInformation::RankingProperty().RegisterHighScoreCompleted();
  UpdatedScore();
}

void RegisterHighScoreCancel() {
  // UpdatedScore is the dialog's callback, so nothing is recorded until the player has answered
  // this notice.
  DialogHandler::ShowOKDialog(
      "ハイスコアは引き継ぎコード発行で\n"
      "サーバ登録されます\n"
      "「ゲーム設定>引き継ぎコード発行」から\n"
      "引き継ぎコード発行をお試しください",
      UpdatedScore, DialogHandler::DefaultFontSize,
      SubMessage{"※サーバ登録が完了すると、ネームプレートにバチがつきます。", 50, 40});
}

void OfflineErrorMessage() { DialogHandler::ShowOKDialog("スコア登録に失敗しました。", RegisterHighScoreCancel); }

void RegisterHighScoreConnect(const RegisterHighScoreUtility::Scores& scores) {
  const auto onAnswer = [](const RegisterHighScoresResponse* answer) {
    // A null answer has to be tested before its status is read; both cases count as a failure.
    if (!answer || !answer->IsRequestSuccess()) return OfflineErrorMessage();
    RegisterHighScoreCompleted();
    DialogHandler::ShowOKDialog("スコア登録完了しました。");
  };
  NetworkConnecter::Instance().RequestOrder(RegisterHighScoresRequest(scores), onAnswer).StartConnect();
}

void RegisterHighScores() {
  if (!NetworkConnecter::CanNetworkConnect()) return OfflineErrorMessage();
  RegisterHighScoreUtility::CheckRegisterHighScore(RegisterHighScoreConnect);
}

}  // namespace

Task<bool> LoginChecker::Login(bool onErrorDialog) {
  const DateTime checkTime = UserInformation::Instance().UpdateCheckTime();
  // Within the same login day the task ends here, without a check for an update.
  if (!UserInformation::IsLoginTimePassed(AbsoluteTimer::GetCurrentTime(), checkTime)) co_return false;
  co_await UpdateChecker::CheckUpdate(onErrorDialog);
  co_return true;
}

Task<> ScoreUpdateHandler::ScoreUpdateAsync() {
  const auto& ranking = UserInformation::RankingProperty();
  // This test comes first, so that in this state waiting plays are dropped instead of queued, and
  // no offer is made.
  if (AbsoluteTimer::IsEnd()) {
    PendingScores::DiscardAll();
    co_return RegisterHighScoreCompleted();
  }
  if (!ranking.IsScoreUpdate()) co_return;

  if (PendingScores::Any()) {
    PendingScores::QueueAll();
    co_await NetworkConnecter::Instance().Connecting();
  } else if (ranking.IsRegisterHighScore() || !UserInformation::HiScoreProperty().HasRegisterHighScore()) {
    // There is nothing to ask: the scores are registered already, or there are none to register.
    RegisterHighScoreCompleted();
  } else {
    DialogHandler::ShowYesNoDialog(
        "ランキングの仕様変更のため\n"
        "全楽曲のスコアデータをサーバに登録します\n"
        "サーバ登録には時間がかかる場合があります",
        RegisterHighScores, RegisterHighScoreCancel);
  }
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
