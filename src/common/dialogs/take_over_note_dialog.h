/*
 * Declares the dialog that shows the take-over message with a single button, and the parameter
 * that carries the button's action to it.
 */
#pragma once

#include "framework/dialog/dialog_driver.h"

namespace KELMO_APP::Scene::Common::Dialog::TakeOver {

struct TakeOverNodeParameter : DialogParameterBase {
  // Explicit, so that a bare action does not turn into a dialog parameter unnoticed.
  explicit TakeOverNodeParameter(Action onClick) : onClick(std::move(onClick)) {}

  Action onClick;
};

/// Says what a take-over leaves behind.
class TakeOverNoteDialog : public DialogDisplayContractBase<TakeOverNodeParameter> {
 public:
  static TakeOverNoteDialog& Build(Node& node);

 private:
  void Initialize(const TakeOverNodeParameter& parameter) override;

  Ref<Text> _message;
  Ref<Button> _button;
};

}  // namespace KELMO_APP::Scene::Common::Dialog::TakeOver
