/*
 * Lists song titles above a single OK button; the parameter hands the titles to its base class and
 * keeps the action to run on OK.
 */
#pragma once

#include "common/dialogs/melody_list_dialog.h"

namespace KELMO_APP::Scene::MelodySelectV6::Dialog {

struct ExpiredMelodyListParameter : Common::Dialog::MelodyList::MelodyListParameterBase {
  ExpiredMelodyListParameter(std::vector<std::string> titles, Action onClick)
      : MelodyListParameterBase(std::move(titles)), onClick(std::move(onClick)) {}

  Action onClick;
};

/// Names the songs whose time has run out: `driver.Show(parameter, ExpiredMelodyListDialog::Build)`.
class ExpiredMelodyListDialog : public Common::Dialog::MelodyList::MelodyListDialogBase<ExpiredMelodyListParameter> {
 public:
  static ExpiredMelodyListDialog& Build(Node& node);

 private:
  void Initialize(const ExpiredMelodyListParameter& parameter) override {
    SetMelodyTitlesContent(parameter);
    CommonElementSetting::SetDialogButton(*_ok);
    // The listener holds its own copy of the action, so the parameter need not outlive this call.
    // The action runs after Close, and an empty one is skipped.
    _ok->AddListener([this, onClick = parameter.onClick] {
      SoundPlayer::PlayOK();
      Close();
      if (onClick) onClick();
    });
  }

  Ref<Button> _ok;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6::Dialog
