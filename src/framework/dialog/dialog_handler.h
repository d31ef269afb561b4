#pragma once

#include "framework/dialog/dialog_driver.h"

namespace KELMO_APP::Common::Dialog::Base {

using StandardButtonElementParameter = MutableButtonElementParameter;

/// A second, smaller message, and how far the two move up to make room.
struct SubMessage {
  std::string message;
  int messageSpace = 0;
  int subMessageSpace = 0;
};

struct StandardDialogParameter : MutableButtonParameterBase {
  StandardDialogParameter(std::string message, std::vector<StandardButtonElementParameter> buttons,
                          int fontSize = DefaultDialogFontSize, int backKeyIndex = AutoBackKeyIndex,
                          std::optional<SubMessage> subMessage = {})
      : MutableButtonParameterBase(std::move(buttons), fontSize, backKeyIndex),
        message(std::move(message)),
        subMessage(std::move(subMessage)) {}

  std::string message;
  std::optional<SubMessage> subMessage;
};

/// A message, perhaps a second one, and a row of buttons.
class StandardDialog : public MutableButtonDialogBase<StandardDialogParameter> {
 public:
  static StandardDialog& Build(Node& node);

 private:
  void Initialize(const StandardDialogParameter& parameter) override;
  /// Part of the template: sizes the frame around the messages.
  void Arrange(const std::optional<SubMessage>& subMessage);

  Ref<Text> _message;
  Ref<Text> _subMessage;
};

struct ErrorParameter : DialogParameterBase {
  ErrorParameter(std::string message, Action onClick) : message(std::move(message)), onClick(std::move(onClick)) {}

  std::string message;
  Action onClick;
};

/// A message and one button.
class ErrorDialog : public DialogDisplayContractBase<ErrorParameter> {
 public:
  static ErrorDialog& Build(Node& node);

 private:
  void Initialize(const ErrorParameter& parameter) override;

  Ref<Text> _message;
  Ref<Button> _button;
};

struct ApplicationEndParameter : DialogParameterBase {
  explicit ApplicationEndParameter(Action onClose) : onClose(std::move(onClose)) {}

  Action onClose;
};

/// Says that the service has ended, and leads out to the browser.
class ApplicationEndDialog : public DialogDisplayContractBase<ApplicationEndParameter> {
 public:
  static ApplicationEndDialog& Build(Node& node);

 private:
  void Initialize(const ApplicationEndParameter& parameter) override;

  Ref<Button> _transitionButton;
};

/// The everyday dialogs. Those with "Error" in their name open on the error driver, the others on the notice driver;
/// each returns its driver, so that a routine can `co_await ShowOKDialog(…).DisplayWait()`. The back key presses the
/// last button. Dialogs outlive scenes: wrap an action that captures `this` in `Owned`.
struct DialogHandler {
  static constexpr const char* LabelOK = "ＯＫ";
  static constexpr const char* LabelYes = "はい";
  static constexpr const char* LabelNo = "いいえ";
  static constexpr const char* LabelClose = "とじる";
  static constexpr const char* LabelCancel = "キャンセル";
  static constexpr int DefaultFontSize = DefaultDialogFontSize;
  static constexpr int OneSizeSmallerFontSize = 32;

  static DialogDriverBase& ShowOKDialog(std::string message, Action onClickOK = {}, int fontSize = DefaultFontSize,
                                        std::optional<SubMessage> subMessage = {});
  static DialogDriverBase& ShowOKErrorDialog(std::string message, Action onClickOK = {},
                                             int fontSize = DefaultFontSize);
  static DialogDriverBase& ShowYesNoDialog(std::string message, Action onClickYes, Action onClickNo = {},
                                           int fontSize = DefaultFontSize, std::optional<SubMessage> subMessage = {});
  static DialogDriverBase& ShowYesNoErrorDialog(std::string message, Action onClickYes, Action onClickNo = {},
                                                int fontSize = DefaultFontSize);
  static DialogDriverBase& ShowCloseDialog(std::string message, Action onClickClose = {},
                                           int fontSize = DefaultFontSize);
  static DialogDriverBase& ShowCloseErrorDialog(std::string message, Action onClickClose = {},
                                                int fontSize = DefaultFontSize);
  static DialogDriverBase& ShowOKCancelDialog(std::string message, Action onClickOK, Action onClickCancel = {},
                                              int fontSize = DefaultFontSize);

  /// Asks on the notice driver and waits until it has no dialog left; true for "はい".
  static Task<bool> AskYesNo(std::string message, int fontSize = DefaultFontSize);

  static std::vector<StandardButtonElementParameter> CreateYesNoDialogElements(Action onClickYes,
                                                                               Action onClickNo = {});
  static StandardDialogParameter CreateYesNoDialogParameter(std::string message, Action onClickYes,
                                                            Action onClickNo = {}, int fontSize = DefaultFontSize,
                                                            std::optional<SubMessage> subMessage = {});
  static StandardDialogParameter CreateTextOKDialogParameter(std::string message, Action onClickOK,
                                                             int fontSize = DefaultFontSize,
                                                             std::optional<SubMessage> subMessage = {});
  static StandardDialogParameter CreateTextCloseDialogParameter(std::string message, Action onClickClose,
                                                                int fontSize = DefaultFontSize);
  static int RoundFontSize(int fontSize) { return std::clamp(fontSize, 0, 300); }
};

}  // namespace KELMO_APP::Common::Dialog::Base

namespace KELMO_APP::Common::Dialog::SystemText {

using SystemTextButtonElementParameter = MutableButtonElementParameter;

struct SystemTextParameter : MutableButtonParameterBase {
  SystemTextParameter(std::string message, std::vector<SystemTextButtonElementParameter> buttons,
                      int fontSize = DefaultDialogFontSize, int backKeyIndex = AutoBackKeyIndex)
      : MutableButtonParameterBase(std::move(buttons), fontSize, backKeyIndex), message(std::move(message)) {}

  std::string message;
};

/// The text dialog's darker twin, for system messages.
class SystemTextDialog : public MutableButtonDialogBase<SystemTextParameter> {
 public:
  static SystemTextDialog& Build(Node& node);

 private:
  void Initialize(const SystemTextParameter& parameter) override;

  Ref<Text> _message;
};

}  // namespace KELMO_APP::Common::Dialog::SystemText
