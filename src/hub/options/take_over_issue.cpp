/*
 * Shows the player's number in a small window, and runs the steps by which a take-over code is
 * issued, shown, copied and replaced. A tap first checks a code that is already held; a live one
 * is shown again after a note, otherwise the player confirms, reads the note and a request goes
 * out. Unregistered scores are queued ahead of that request. The held code lives in the user
 * information, not in the dialog or the component, and an empty string there means that there is
 * none. `IssueRequest` keeps it in step with the server, so the later steps simply read it back.
 */
#include "hub/options/take_over_issue.h"

#include "common/dialogs/take_over_note_dialog.h"
#include "common/song_data/pending_scores.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "network/api/account/account_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/device.h"

namespace KELMO_APP::Scene::GameOptionV6::KelmoBan {

void KelmoBanWindow::Open() {
  _number->SetText(UserInformation::KelmoNumber());
  GetNode().SetActive(true);
  _animation = ScaleTo(*_window, 1, DialogBase::AnimationTime);
}

void KelmoBanWindow::OnClickCopy() const {
  SoundPlayer::PlayOK();
  platform::Clipboard::Current().SetText(_number->GetText());
  DialogHandler::ShowCloseDialog("ケルモ番をクリップボードにコピーしました");
}

void KelmoBanWindow::OnClickClose() {
  // Ignores taps while the window is still growing or already shrinking; otherwise two tweens
  // would drive the same scale.
  if (_animation.IsAlive()) return;
  SoundPlayer::PlayCancel();
  // The node is switched off only when the shrinking is done, or the animation would not be seen.
  _animation = ScaleTo(*_window, 0, DialogBase::AnimationTime).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace KELMO_APP::Scene::GameOptionV6::KelmoBan

namespace KELMO_APP::Scene::GameOptionV6::TakeOver {
namespace {

// Refers to the live value, which changes with every `HoldCode`. Anyone who needs the old code
// afterwards has to copy it first.
const std::string& HeldCode() { return UserInformation::Property()._passCode; }

// Saves at once, so that a code that was dropped does not come back when the app is restarted.
void HoldCode(std::string code) {
  UserInformation::Property()._passCode = std::move(code);
  SaveData::Instance().Save();
}

/// Issues a code, and sees to it that the player only ever holds one that works: none while the server's answer is
/// outstanding, then the new one or, after a refusal, the one before. The one before is taken once, when the request
/// is made, since a retry sends it again after the held code has been cleared.
class IssueRequest : public TakeOverSettingRequest {
 public:
  // The argument is a copy made before the base constructor runs, so the old code is back in place
  // here whatever that constructor does. The code is cleared only in `OnSending`.
  explicit IssueRequest(std::string previous) : TakeOverSettingRequest(true), _previous(std::move(previous)) {
    UserInformation::Property()._passCode = _previous;
  }

  // If no answer ever comes, nothing stays held, and the next tap on the take-over button goes
  // straight to the confirmation.
  void OnSending() override { HoldCode(""); }

  std::unique_ptr<IResponse> CreateResponse(std::string_view text) const override {
    auto answer = TakeOverSettingRequest::CreateResponse(text);
    // Runs before the awaiting code gets the answer, so `TakeOverConnect` can open the dialog
    // without passing a code along. With "A" held, a success leaves the new code and a refusal
    // leaves "A".
    HoldCode(answer->IsRequestSuccess() ? PassCode() : _previous);
    return answer;
  }

 private:
  std::string _previous;
};

void OnHighScoresRegistered(const RegisterHighScoresResponse* answer) {
  // Without an accepted answer the registration must not be marked as complete, or scores that the
  // server lacks would count as sent.
  if (!answer || !answer->IsRequestSuccess()) return;
  UserInformation::RankingProperty().RegisterHighScoreCompleted();
  UserInformation::RankingProperty().UpdatedScore();
  SaveData::Instance().Save();
}

}  // namespace

void TakeOverIssueDialog::Initialize(const TakeOverIssueParameter& parameter) {
  _number->SetText(UserInformation::KelmoNumber());
  _passCode->SetText(parameter.passCode);
  _reissueButton->AddListener(parameter.onClickReissue);
  _copyButton->AddListener(parameter.onClickCopy);
  _closeButton->AddListener([this] { Close(); });
  for (const auto& button : {_reissueButton, _copyButton, _closeButton}) {
    CommonElementSetting::SetDialogButton(button->AddListener(SoundPlayer::PlayOK));
  }
}

void TakeOverIssue::OnClickTakeOverDataIssueButton() {
  // With no code held there is nothing to ask the server about.
  if (HeldCode().empty()) return TakeOverActionConfirmation();
  Start(CheckHeldCode());
}

// Asks about the held code without issuing one; that is the `false`. No answer leaves the code as
// it is. A timestamp such as "1700000000" means that it can be shown again, while "0", an empty
// text or one without leading digits parses to 0, and the code is dropped before a new one is
// offered.
Task<> TakeOverIssue::CheckHeldCode() {
  const auto answer = co_await NetworkConnecter::Instance().Send(TakeOverSettingRequest(false));
  if (!answer) co_return;
  if (std::strtoll(answer->Entry().timestamp.c_str(), nullptr, 10) != 0) co_return TakeOverInformationMessage(false);
  HoldCode("");
  TakeOverActionConfirmation();
}

void TakeOverIssue::TakeOverActionConfirmation() {
  DialogHandler::ShowYesNoDialog("引き継ぎコードを発行します。\nよろしいでしょうか？",
                                 Owned([this] { TakeOverInformationMessage(true); }));
}

// The note comes first on both paths. Its confirmation issues a code if `isFirstOpen` is true and
// otherwise shows the held one.
void TakeOverIssue::TakeOverInformationMessage(bool isFirstOpen) {
  using namespace Common::Dialog::TakeOver;
  const TakeOverNodeParameter note(
      Owned([this, isFirstOpen] { isFirstOpen ? ServerRequest() : ShowTakeOverIssueDialog(); }));
  NoticeDialogDriver::Instance().Show(note, TakeOverNoteDialog::Build);
}

// Also the entry for a reissue. If the high scores are registered already, it goes on with an
// empty list; otherwise the check hands over the scores to send.
void TakeOverIssue::ServerRequest() {
  const auto connect = Owned([this](const Scores& scores) { Start(TakeOverConnect(scores)); });
  if (UserInformation::RankingProperty().IsRegisterHighScore()) return connect(Scores());
  Common::Score::RegisterHighScoreUtility::CheckRegisterHighScore(connect);
}

// Takes the scores by value because the coroutine can outlive the reference that its caller was
// given.
Task<> TakeOverIssue::TakeOverConnect(Scores scores) {
  NetworkConnecter& connecter = NetworkConnecter::Instance();
  // Captures the connecter itself, not a local of this coroutine, so the queued requests may call
  // it after the coroutine has ended.
  const Action dropTheRest = [&connecter] { connecter.Disconnect(); };
  if (!scores.empty()) connecter.RequestOrder(RegisterHighScoresRequest(scores), OnHighScoresRegistered, dropTheRest);
  Common::PendingScores::QueueAll(dropTheRest);

  // Must come after the scores have been queued, so that they are on the server before the code
  // is. `HeldCode()` is copied into the request here, before sending clears it.
  const auto answer = co_await connecter.Send(IssueRequest(HeldCode()));
  if (!answer) co_return;
  if (answer->IsRequestSuccess()) co_return ShowTakeOverIssueDialog();
  DialogHandler::ShowOKDialog("引き継ぎコードの発行に失敗しました。");
}

void TakeOverIssue::ShowTakeOverIssueDialog() {
  // A reissue starts from the open dialog, which still shows the replaced code.
  if (_issueDialog) _issueDialog->Close();
  TakeOverIssueParameter parameter;
  parameter.passCode = HeldCode();
  parameter.onClickReissue = Owned([this] { OnClickReissueButton(); });
  // Needs no `Owned`, since it is static and touches no member of this component.
  parameter.onClickCopy = OnClickCopyButton;
  _issueDialog = NoticeDialogDriver::Instance()
                     .Show(parameter, TakeOverIssueDialog::Build)
                     .GetDisplayDialog<TakeOverIssueDialog>();
}

void TakeOverIssue::OnClickReissueButton() {
  DialogHandler::ShowYesNoDialog("引き継ぎコードを再発行します。\nよろしいでしょうか？",
                                 Owned([this] { ServerRequest(); }));
}

void TakeOverIssue::OnClickCopyButton() {
  platform::Clipboard::Current().SetText(UserInformation::KelmoNumber() + "\n" + HeldCode());
  DialogHandler::ShowOKDialog("ケルモ番・引き継ぎコードを\nクリップボードにコピーしました。");
}

}  // namespace KELMO_APP::Scene::GameOptionV6::TakeOver
