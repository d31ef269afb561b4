/*
 * Fills the text dialogs from their parameters and offers a ready call for each everyday question.
 * The Show functions put message, labels, sounds and actions into a StandardDialogParameter and
 * pass it to the notice or the error driver, which instantiates its Standard template; the
 * dialog's own Show then leads to Initialize and Open. The parameter is a temporary that ends with
 * the call, so a dialog must copy whatever it needs later.
 */
#include "framework/dialog/dialog_handler.h"

#include "framework/style/kit.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace KELMO_APP::Common::Dialog::Base {
namespace {

DialogDriverBase& ShowNotice(const StandardDialogParameter& parameter) {
  return NoticeDialogDriver::Instance().Show(DialogCategory::Standard, parameter);
}

// Each driver looks the category up in its own templates, so the error driver needs a Standard
// entry besides the notice driver's.
DialogDriverBase& ShowError(const StandardDialogParameter& parameter) {
  return ErrorDialogDriver::Instance().Show(DialogCategory::Standard, parameter);
}

}  // namespace

void StandardDialog::Initialize(const StandardDialogParameter& parameter) {
  _message->SetText(parameter.message).SetFontSize(parameter.fontSize);
  if (parameter.subMessage) _subMessage->SetText(parameter.subMessage->message).GetNode().SetActive(true);
  // This override replaces the base version, so the button row is made only because of this call.
  MutableButtonDialogBase::Initialize(parameter);
  // Comes after the texts are set, since it sizes the frame around them.
  Arrange(parameter.subMessage);
}

void ErrorDialog::Initialize(const ErrorParameter& parameter) {
  _message->SetText(parameter.message);
  Kit::FitDialog(GetNode(), _message->PreferredSize());
  _button->AddListener([this] { Close(); }).AddListener(SoundPlayer::PlayOK);
  CommonElementSetting::SetDialogButton(*_button);
  // The action is optional; the button closes the dialog with or without it.
  if (parameter.onClick) _button->AddListener(parameter.onClick);
}

void ApplicationEndDialog::Initialize(const ApplicationEndParameter& parameter) {
  _transitionButton->AddListener([this] {
    SoundPlayer::PlayOK();
    // The address is read at the click, not when the dialog is filled.
    platform::Browser::Current().Open(platform::Settings::Current().addresses.successorApp);
    Close();
  });
  CommonElementSetting::SetDialogButton(*_transitionButton);
  // `onClose` hangs on the button and not on the close listeners, so closing the dialog by Exit
  // does not run it.
  if (parameter.onClose) _transitionButton->AddListener(parameter.onClose);
}

DialogDriverBase& DialogHandler::ShowOKDialog(std::string message, Action onClickOK, int fontSize,
                                              std::optional<SubMessage> subMessage) {
  return ShowNotice(
      CreateTextOKDialogParameter(std::move(message), std::move(onClickOK), fontSize, std::move(subMessage)));
}

DialogDriverBase& DialogHandler::ShowOKErrorDialog(std::string message, Action onClickOK, int fontSize) {
  return ShowError(CreateTextOKDialogParameter(std::move(message), std::move(onClickOK), fontSize));
}

// An empty `onClickNo` is fine: the button still closes the dialog and plays its sound. The back
// key goes to the last button, index 1 of 2, and so answers no.
DialogDriverBase& DialogHandler::ShowYesNoDialog(std::string message, Action onClickYes, Action onClickNo, int fontSize,
                                                 std::optional<SubMessage> subMessage) {
  return ShowNotice(CreateYesNoDialogParameter(std::move(message), std::move(onClickYes), std::move(onClickNo),
                                               fontSize, std::move(subMessage)));
}

DialogDriverBase& DialogHandler::ShowYesNoErrorDialog(std::string message, Action onClickYes, Action onClickNo,
                                                      int fontSize) {
  return ShowError(
      CreateYesNoDialogParameter(std::move(message), std::move(onClickYes), std::move(onClickNo), fontSize));
}

DialogDriverBase& DialogHandler::ShowCloseDialog(std::string message, Action onClickClose, int fontSize) {
  return ShowNotice(CreateTextCloseDialogParameter(std::move(message), std::move(onClickClose), fontSize));
}

DialogDriverBase& DialogHandler::ShowCloseErrorDialog(std::string message, Action onClickClose, int fontSize) {
  return ShowError(CreateTextCloseDialogParameter(std::move(message), std::move(onClickClose), fontSize));
}

DialogDriverBase& DialogHandler::ShowOKCancelDialog(std::string message, Action onClickOK, Action onClickCancel,
                                                    int fontSize) {
  // The braces build a StandardDialogParameter with the automatic back key index, so the back key
  // presses the cancel button.
  return ShowNotice(
      {std::move(message),
       {{LabelOK, SoundEffect::OK, std::move(onClickOK)}, {LabelCancel, SoundEffect::Cancel, std::move(onClickCancel)}},
       fontSize});
}

// The result starts as false and only the yes button changes it, so the no button, the back key
// and a Clear of the driver all give false.
Task<bool> DialogHandler::AskYesNo(std::string message, int fontSize) {
  bool accepted = false;
  // The dialog can outlive this coroutine. Tying the action to `scope` keeps a late click from
  // writing to `accepted` once the coroutine is gone; `scope` is declared after it and so is
  // destroyed first.
  const Object scope;
  co_await ShowYesNoDialog(std::move(message), scope.Owned([&] { accepted = true; }), {}, fontSize).DisplayWait();
  co_return accepted;
}

std::vector<StandardButtonElementParameter> DialogHandler::CreateYesNoDialogElements(Action onClickYes,
                                                                                     Action onClickNo) {
  // The Cancel sound does more than play: BuildButtonRow also gives such a button the quiet
  // colour.
  return {{LabelYes, SoundEffect::OK, std::move(onClickYes)}, {LabelNo, SoundEffect::Cancel, std::move(onClickNo)}};
}

StandardDialogParameter DialogHandler::CreateYesNoDialogParameter(std::string message, Action onClickYes,
                                                                  Action onClickNo, int fontSize,
                                                                  std::optional<SubMessage> subMessage) {
  // The back key index is spelled out only to reach the argument after it; it is the default
  // value.
  return {std::move(message), CreateYesNoDialogElements(std::move(onClickYes), std::move(onClickNo)), fontSize,
          StandardDialogParameter::AutoBackKeyIndex, std::move(subMessage)};
}

// With one button the automatic index is 0, so the back key does the same as a tap on it and runs
// `onClickOK` too.
StandardDialogParameter DialogHandler::CreateTextOKDialogParameter(std::string message, Action onClickOK, int fontSize,
                                                                   std::optional<SubMessage> subMessage) {
  return {std::move(message),
          {{LabelOK, SoundEffect::OK, std::move(onClickOK)}},
          fontSize,
          StandardDialogParameter::AutoBackKeyIndex,
          std::move(subMessage)};
}

StandardDialogParameter DialogHandler::CreateTextCloseDialogParameter(std::string message, Action onClickClose,
                                                                      int fontSize) {
  // As the only button it also takes the back key, which therefore runs `onClickClose`.
  return {std::move(message), {{LabelClose, SoundEffect::Cancel, std::move(onClickClose)}}, fontSize};
}

}  // namespace KELMO_APP::Common::Dialog::Base

namespace KELMO_APP::Common::Dialog::SystemText {

void SystemTextDialog::Initialize(const SystemTextParameter& parameter) {
  _message->SetText(parameter.message).SetFontSize(parameter.fontSize);
  MutableButtonDialogBase::Initialize(parameter);
  // The preferred size depends on the text and font size, so it is measured after both are set.
  Kit::FitDialog(GetNode(), _message->PreferredSize());
}

}  // namespace KELMO_APP::Common::Dialog::SystemText
