/*
 * Turns each kind of connection trouble into a message with buttons and shows it through the error
 * dialog driver. Two helpers choose between the system-text and the standard category, and the
 * public methods supply the wording, the button order and the back key's index. The callers'
 * actions are moved into the buttons, so a press runs the caller's code directly.
 */
#include "network/dialogs/network_error_dialog.h"

#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "network/connection/network_connecter.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Network {
namespace {

using Buttons = std::vector<MutableButtonElementParameter>;

constexpr const char* ErrorMessage = "通信エラーが発生しました\n再度通信します";
constexpr const char* LabelRetry = "リトライ";
constexpr const char* LabelTitle = "タイトル";
constexpr const char* LabelToTitle = "タイトルへ";
// Both constants are passed as the back key's index; 0 is the first entry of the button list.
constexpr int FirstButton = 0;
constexpr int LastButton = MutableButtonParameterBase::AutoBackKeyIndex;

// Gives each button here the same OK sound, so callers supply just the label and the action.
MutableButtonElementParameter Choice(std::string label, Action action) {
  return {.label = std::move(label), .soundEffect = SoundEffect::OK, .onClick = std::move(action)};
}

void ShowSystemText(std::string message, Buttons buttons, int backKey, int fontSize = DialogHandler::DefaultFontSize) {
  ErrorDialogDriver::Instance().Show(DialogCategory::SystemText,
                                     SystemTextParameter(std::move(message), std::move(buttons), fontSize, backKey));
}

// Returns the driver, unlike ShowSystemText, because ShowOfflineDialog passes it on to its own
// caller.
DialogDriverBase& ShowStandard(std::string message, Buttons buttons, int backKey) {
  return ErrorDialogDriver::Instance().Show(
      DialogCategory::Standard,
      StandardDialogParameter(std::move(message), std::move(buttons), DialogHandler::DefaultFontSize, backKey));
}

}  // namespace

// The back key gets index 0, the retry button, whereas the other dialogs with a fixed index pass
// LastButton.
void NetworkErrorDialog::ShowErrorDialog(Action onRetry, Action onTitle) {
  ShowSystemText(ErrorMessage, {Choice(LabelRetry, std::move(onRetry)), Choice(LabelTitle, std::move(onTitle))},
                 FirstButton);
}

void NetworkErrorDialog::ShowReturnTitleDialog(Action onOK) {
  ShowSystemText(ErrorMessage, {Choice(DialogHandler::LabelOK, std::move(onOK))}, LastButton);
}

void NetworkErrorDialog::ShowCanNotConnectErrorDialog(Action onRetry, Action onTitle) {
  ShowStandard(fmt::format("通信エラーが発生しました。\n\n{}", OfflineMessageLibrary::ConnectError),
               {Choice(LabelRetry, std::move(onRetry)), Choice(LabelTitle, std::move(onTitle))}, LastButton);
}

void NetworkErrorDialog::ShowMaintenanceDialog(Action onTitle, Action onNotice) {
  ShowStandard("現在サーバメンテナンス中のため、\nメンテナンス終了後に再度お試しください。",
               {Choice(LabelTitle, std::move(onTitle)), Choice("お知らせ", std::move(onNotice))}, LastButton);
}

// The message is long, so it asks for the font one size below the default.
void NetworkErrorDialog::ShowEndDialog(Action onOK) {
  ShowSystemText("ケルモのヴォレンダルヴェインを長らくのご利用ありがとうございました。\nタイトルに戻ります。",
                 {Choice(DialogHandler::LabelOK, std::move(onOK))}, LastButton, DialogHandler::OneSizeSmallerFontSize);
}

void NetworkErrorDialog::ShowDeleteUserErrorDialog(Action onTitle) {
  ShowSystemText("アカウント情報が削除されました。", {Choice(LabelToTitle, std::move(onTitle))}, LastButton);
}

// The player's number is written into the message when the dialog is shown, so it can be noted
// down before the reset button is pressed.
void NetworkErrorDialog::ShowDeleteUserErrorDialog(Action onReset, Action onTitle) {
  const std::string message = fmt::format(
      "アカウント情報が削除されています。\nケルモ番：{}\nデータを破棄する場合は初期化を選択。\n"
      "ユーザサポートに問い合わせの場合は\n初期化せずにケルモ番をメモしてください。",
      UserInformation::KelmoNumber());
  ShowSystemText(message, {Choice("初期化", std::move(onReset)), Choice(LabelToTitle, std::move(onTitle))}, LastButton);
}

DialogDriverBase& NetworkErrorDialog::ShowOfflineDialog(const OfflineParameter& parameter, Action onClose,
                                                        Action onRetry) {
  Buttons buttons;
  // An empty action counts as false, and the test has to come before the move. The close button
  // therefore sits at index 0 without a retry and at index 1 with one.
  if (onRetry) buttons.push_back(Choice(LabelRetry, std::move(onRetry)));
  buttons.push_back(Choice(parameter.NotRetryButtonLabel, std::move(onClose)));
  // An empty offline message selects the general network error text; otherwise the connecter turns
  // it into the text shown.
  const std::string message = parameter.OfflineMessage.empty()
                                  ? NetworkConstant::NetworkErrorMessage
                                  : NetworkConnecter::GetNetworkConnectErrorMessage(parameter.OfflineMessage);
  return ShowStandard(message, std::move(buttons), parameter.NotRetryButtonBackKeyIndex);
}

}  // namespace KELMO_APP::Network
