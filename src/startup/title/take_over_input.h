#pragma once

#include "framework/dialog/dialog_base.h"

namespace KELMO_APP::Network::API {
namespace TakeOver {
struct TakeOverExecutionResponse;
}
namespace Ranking {
struct GetHighScoreResponse;
}
namespace User {
struct GetUserInformationResponse;
}
}  // namespace KELMO_APP::Network::API

namespace KELMO_APP::Scene::Title {

struct TakeOverInputParameter : DialogParameterBase {
  std::function<void(const std::string& number, const std::string& code)> onClickTakeOverAction;
  Action onCancelClick;
};

/// Asks for a player's number and take-over code. Only its cancel button closes it.
class TakeOverInputDialog : public DialogDisplayContractBase<TakeOverInputParameter> {
 public:
  static TakeOverInputDialog& Build(Node& node);

 private:
  void Initialize(const TakeOverInputParameter& parameter) override;

  Ref<InputField> _number;
  Ref<InputField> _code;
  Ref<Button> _okButton;
  Ref<Button> _cancelButton;
};

/// Moves an account from another device to this one. It lies on its button, which is gone once the service has ended.
class TakeOverInput : public Component {
 public:
  void TakeOverInformationMessage();
  /// The note about what is not carried over, which leads on to the input dialog.
  void ShowTakeOverInformationMessageDialog();

 private:
  void OnCreate() override;

  void OnClickTakeOverDataInputButton();
  void Execute(const std::string& number, const std::string& code);
  void OnTakeOverExecutionSuccess(const TakeOverExecutionResponse* answer);
  void OnScoreRestorationSuccess(const GetHighScoreResponse* answer);
  void OnGetUserInformationSuccess(const GetUserInformationResponse* answer);
  Task<> Finish();

  Ref<TakeOverInputDialog> _inputDialog;
  bool _isOldScore = false;  // The high scores could not be restored.
};

}  // namespace KELMO_APP::Scene::Title
