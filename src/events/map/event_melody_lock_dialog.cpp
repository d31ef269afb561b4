/*
 * Fills the dialog's fixed rows from its parameter, hides those without content, and then fits the
 * frame to what is left.
 */
#include "events/map/event_melody_lock_dialog.h"

#include "framework/style/kit.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog {

void EventMelodyLockDialog::FrameText::Show(const std::optional<std::string>& text) const {
  _frame->SetActive(text.has_value());
  _text->SetText(text.value_or(""));
}

void EventMelodyLockDialog::Initialize(const EventMelodyLockParameter& parameter) {
  _title->SetText(parameter.Title);
  _message->SetText(parameter.Message);
  // There are two rows: a single name hides the second, and names beyond the second are not shown.
  for (std::size_t row = 0; row < _names.size(); ++row) {
    _names[row].Show(row < parameter.Names.size() ? std::optional(parameter.Names[row]) : std::nullopt);
  }

  const StageTarget& target = parameter.ClearTarget;
  const bool hasTarget = target.Type != ClearTargetType::Dummy;
  _clearTargetTitle->SetActive(hasTarget);
  _clearTarget.Show(hasTarget ? std::optional(GetClearTargetLabel(target.Type) + " " + GetClearTargetText(target))
                              : std::nullopt);
  // Arrange adds up the active rows, so it must follow every change of visibility above.
  Arrange();

  Kit::LabelOf(*_closeButton).SetText(parameter.Label);
  _closeButton->AddListener([sound = parameter.SoundEffectType] { SoundPlayer::PlaySoundEffect(sound); });
  // The sound has its own listener, added before the one that closes.
  _closeButton->AddListener([this] { Close(); });
  CommonElementSetting::SetDialogButton(*_closeButton);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Dialog
