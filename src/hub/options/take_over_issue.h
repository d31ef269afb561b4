#pragma once

#include "common/dialogs/register_high_score_utility.h"
#include "framework/dialog/dialog_base.h"

namespace KELMO_APP::Scene::GameOptionV6::KelmoBan {

/// Shows the player's number, and copies it.
class KelmoBanWindow : public Component {
 public:
  static KelmoBanWindow& Build(Node& node);

  void Open();

 private:
  void OnClickCopy() const;
  void OnClickClose();

  Ref<Node> _window;
  Ref<Text> _number;
  Tween _animation;
};

}  // namespace KELMO_APP::Scene::GameOptionV6::KelmoBan

namespace KELMO_APP::Scene::GameOptionV6::TakeOver {

struct TakeOverIssueParameter : DialogParameterBase {
  std::string passCode;
  Action onClickReissue;
  Action onClickCopy;
};

/// Shows the player's number and take-over code.
class TakeOverIssueDialog : public DialogDisplayContractBase<TakeOverIssueParameter> {
 public:
  static TakeOverIssueDialog& Build(Node& node);

 private:
  void Initialize(const TakeOverIssueParameter& parameter) override;

  Ref<Text> _number;
  Ref<Text> _passCode;
  Ref<Button> _reissueButton;
  Ref<Button> _copyButton;
  Ref<Button> _closeButton;
};

/// Gets the player a code with which another device can take the account over. Scores that the server lacks go first,
/// so that they travel with the account.
class TakeOverIssue : public Component {
 public:
  void OnClickTakeOverDataIssueButton();

 private:
  using Scores = Common::Score::RegisterHighScoreUtility::Scores;

  Task<> CheckHeldCode();
  void TakeOverActionConfirmation();
  void TakeOverInformationMessage(bool isFirstOpen);
  void ServerRequest();
  Task<> TakeOverConnect(Scores scores);
  void ShowTakeOverIssueDialog();
  void OnClickReissueButton();
  static void OnClickCopyButton();

  Ref<TakeOverIssueDialog> _issueDialog;
};

}  // namespace KELMO_APP::Scene::GameOptionV6::TakeOver
