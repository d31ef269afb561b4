/*
 * Takes over an account in a chain of three requests: the take-over itself, the high scores, then
 * the user information. The note dialog leads to the input dialog, whose OK button hands number
 * and code to Execute, which queues the requests in that order. Scores that cannot be restored do
 * not stop the chain; they only set _isOldScore, by which Finish chooses its closing message. The
 * input dialog stays open until the last answer is in.
 */
#include "startup/title/take_over_input.h"

#include "common/dialogs/take_over_note_dialog.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"
#include "network/api/account/account_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::Title {
namespace {

using Common::Dialog::TakeOver::TakeOverNodeParameter;
using Common::Dialog::TakeOver::TakeOverNoteDialog;

constexpr int CodeExpired = 330;
constexpr const char* WrongInputReason = "ケルモ番・引き継ぎコードが\n正しく入力されているかご確認下さい。";
constexpr const char* ExpiredReason = "有効期限が過ぎています。";

void ShowFailure(const char* reason) {
  DialogHandler::ShowOKDialog(fmt::format("{}\n{}", OfflineMessageLibrary::CouldNotTakeOver, reason));
}

// Opens the dialog a frame later, outside the answer handler that starts it. The text must outlive
// that wait, as the coroutine keeps only the pointer; the constants above do.
Task<> ShowFailureNextFrame(const char* reason) {
  co_await NextFrame();
  ShowFailure(reason);
}

/// An answer that names no account is refused before anything on this device is discarded.
bool Apply(const TakeOverExecutionResponse& answer) {
  // Deciphering lies inside the try, so an unreadable answer is refused just like one with an
  // empty key.
  try {
    const auto account = answer.Decipher();
    if (account.x_kelmo_user_key.empty()) return false;
    UserInformation::Instance().TakeOver(account);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool RestoreScores(const GetHighScoreResponse& answer) {
  try {
    // A failure here is reported as false and not thrown on, since the account itself has already
    // been taken over by then.
    UserInformation::HiScoreProperty().TakeOverScoreRestoration(answer.Entry().records, true);
    SaveData::Instance().Save(false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void TakeOverInputDialog::Initialize(const TakeOverInputParameter& parameter) {
  // OK does not close the dialog, so what was typed is still there to correct after a refusal. The
  // fields are read at the click, and the action is copied because the listener outlives the
  // parameter.
  _okButton->AddListener(
      [this, onClick = parameter.onClickTakeOverAction] { onClick(_number->GetText(), _code->GetText()); });
  _cancelButton->AddListener([this] { Close(); }).AddListener(parameter.onCancelClick);
  CommonElementSetting::SetDialogButton(*_okButton);
  CommonElementSetting::SetDialogButton(*_cancelButton);
}

void TakeOverInput::OnCreate() { GetNode().SetActive(!AbsoluteTimer::IsEnd()); }

void TakeOverInput::TakeOverInformationMessage() {
  SoundPlayer::PlayOK();
  ShowTakeOverInformationMessageDialog();
}

void TakeOverInput::ShowTakeOverInformationMessageDialog() {
  NoticeDialogDriver::Instance().Show(TakeOverNodeParameter(Owned([this] { OnClickTakeOverDataInputButton(); })),
                                      TakeOverNoteDialog::Build);
}

void TakeOverInput::OnClickTakeOverDataInputButton() {
  TakeOverInputParameter parameter;
  parameter.onClickTakeOverAction = Owned(std::bind_front(&TakeOverInput::Execute, this));
  parameter.onCancelClick = SoundPlayer::PlayCancel;
  _inputDialog = NoticeDialogDriver::Instance()
                     .Show(parameter, TakeOverInputDialog::Build)
                     .GetDisplayDialog<TakeOverInputDialog>();
}

void TakeOverInput::Execute(const std::string& number, const std::string& code) {
  SoundPlayer::PlayOK();
  // Empty input gets the same message as a wrong pair, without a request being sent.
  if (number.empty() || code.empty()) return ShowFailure(WrongInputReason);

  // The component can go through several attempts, so the result of an earlier one must not choose
  // the message of this one.
  _isOldScore = false;
  const auto handler = [this](auto method) { return Owned(std::bind_front(method, this)); };
  const auto giveUp = [] { NetworkConnecter::Instance().Disconnect(); };
  NetworkConnecter::Instance()
      .RequestOrder(TakeOverExecutionRequest(number, code), handler(&TakeOverInput::OnTakeOverExecutionSuccess), giveUp)
      .RequestOrder(GetHighScoreRequest(), handler(&TakeOverInput::OnScoreRestorationSuccess), giveUp)
      .RequestOrder(GetUserInformationRequest(), handler(&TakeOverInput::OnGetUserInformationSuccess))
      .StartConnect();
}

void TakeOverInput::OnTakeOverExecutionSuccess(const TakeOverExecutionResponse* answer) {
  // A missing answer, a refused request and one that Apply turns down all end below. Only a
  // present answer with the code 330 is reported as expired; the rest count as wrong input.
  if (answer && answer->IsRequestSuccess() && Apply(*answer)) return;
  // The requests queued behind this one make sense only for an account that has been taken over.
  NetworkConnecter::Instance().ForceDisconnect();
  Start(ShowFailureNextFrame(answer && answer->Code() == CodeExpired ? ExpiredReason : WrongInputReason));
}

void TakeOverInput::OnScoreRestorationSuccess(const GetHighScoreResponse* answer) {
  if (answer) {
    // Old scores are not restored at all, because the first test already settles the result.
    // Either way the chain goes on to the user information.
    _isOldScore = answer->IsOldScore() || !RestoreScores(*answer);
  } else {
    NetworkConnecter::Instance().ForceDisconnect();
  }
}

void TakeOverInput::OnGetUserInformationSuccess(const GetUserInformationResponse* answer) {
  if (!answer) {
    NetworkConnecter::ShowOfflineDialog(OfflineMessageLibrary::CouldNotTakeOver);
    return;
  }
  // Closed before Finish shows its own dialog on the next frame. Without an answer this point is
  // not reached, and the input dialog stays.
  _inputDialog->Exit();
  GetUserInformationResponse::OnSuccess(answer);
  Start(Finish());
}

Task<> TakeOverInput::Finish() {
  co_await NextFrame();
  SaveData::Instance().Save(false);
  if (_isOldScore) {
    DialogHandler::ShowOKDialog(
        "ハイスコア以外のデータ引き継ぎが完了しました\n\nハイスコアの復元は時間をおいて以下の方法でお試しください\n"
        "「ゲーム設定>データ管理>ハイスコア復元」\nを実行してください",
        {}, DialogHandler::OneSizeSmallerFontSize);
  } else {
    DialogHandler::ShowOKDialog("データ引き継ぎが完了しました。");
  }
}

}  // namespace KELMO_APP::Scene::Title
