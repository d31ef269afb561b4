/*
 * Runs a dialog from its opening to its closing and wires up its buttons. Open and Close scale the
 * node, and the end of each animation runs the listeners collected for it; the back key stays
 * locked during both. BuildButtonRow turns the caller's parameters into buttons and returns the
 * one the back key is to click.
 */
#include "framework/dialog/dialog_base.h"

#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Common::Dialog::Base {
namespace {

// The list is emptied first, so a listener added during the run waits in the new list instead of
// disturbing the loop. Empty actions are skipped.
void RunOnce(std::vector<Action>& listeners) {
  for (const Action& listener : std::exchange(listeners, {})) {
    if (listener) Guarded(listener);
  }
}

}  // namespace

void CommonElementSetting::SetDialogButton(Button& button) {
  SetButtonEnabled(button);
  button.OnClick().ThrottleFirst(DialogBase::AnimationTime).Subscribe(button, [&button] { SetButtonEnabled(button); });
}

void CommonElementSetting::SetButtonEnabled(Button& button) {
  button.SetEnabled(false);
  engine::Timer(DialogBase::AnimationTime).Subscribe(button, [&button] { button.SetEnabled(true); });
}

void ButtonElement::SetParameter(const ButtonElementParameter& parameter) const {
  _label->SetText(parameter.label);
  // Listeners add up: a second call replaces the label but keeps the earlier action.
  if (parameter.onClick) AddClickListener(parameter.onClick);
  CommonElementSetting::SetDialogButton(*_button);
}

void DialogBase::Open() {
  // The lock precedes the registration, so a back key press during the opening animation already
  // finds it set.
  _isBackKeyLock = true;
  if (_backKeySubscriber) BackKeyObserver::Instance().Register(*_backKeySubscriber);
  _animation = ScaleTo(GetNode().SetScale(0), 1, AnimationTime).OnComplete([this] { OnOpenCompleted(); });
}

void DialogBase::Close() {
  // Nothing resets this flag, so an instance closes once and is not meant to be opened again.
  if (std::exchange(_isClosing, true)) return;
  _isBackKeyLock = true;
  GetNode().Add<CanvasGroup>().SetBlocksRaycasts(false);
  // Close may come while the dialog is still opening. Left running, that animation would work on
  // the same scale and unlock the back key at its end through OnOpenCompleted.
  _animation.Kill();
  _animation = ScaleTo(GetNode(), 0, AnimationTime).OnComplete([this] { OnCloseCompleted(); });
}

void DialogBase::SetBackKeyAction(Action action) {
  // A button that leaves the dialog open must stay within the back key's reach, hence no latch.
  _backKeySubscriber = GetNode().Add<BackKeySubscriber>(
      BackKeySubscriber::Options{.action = std::move(action), .isOnceClick = false, .isAutomatic = false});
  _backKeySubscriber->SetBackKeyLock([this] { return IsBackKeyLock(); });
}

void DialogBase::SetButtonEvent(const ButtonElement& element) {
  element.AddClickListener([this] { Close(); });
}

void DialogBase::OnOpenCompleted() {
  _isBackKeyLock = false;
  RunOnce(_onOpen);
}

void DialogBase::OnCloseCompleted() {
  RunOnce(_onClose);
  if (_backKeySubscriber) BackKeyObserver::Instance().Unregister(*_backKeySubscriber);
  _isBackKeyLock = false;
}

// `parameters` is declared first and so is filled before its size is read. By default two buttons
// give index 1, and an empty list gives -1, which matches no button.
MutableButtonParameterBase::MutableButtonParameterBase(std::vector<MutableButtonElementParameter> buttons, int fontSize,
                                                       int backKeyIndex)
    : parameters(std::move(buttons)),
      fontSize(DialogHandler::RoundFontSize(fontSize)),
      backKeyIndex(backKeyIndex == AutoBackKeyIndex ? static_cast<int>(parameters.size()) - 1 : backKeyIndex) {}

Ref<Button> BuildButtonRow(DialogBase& dialog, Node& area, const Template<Button>& baseButton,
                           const MutableButtonParameterBase& parameter) {
  Ref<Button> backKeyButton;
  for (int index = 0; const MutableButtonElementParameter& element : parameter.parameters) {
    Button& button = Instantiate(baseButton, area, fmt::format("Button_{}", index));
    Kit::LabelOf(button).SetText(element.label).SetFontSize(DialogHandler::RoundFontSize(element.fontSize));
    if (element.size) button.GetNode().SetSize(*element.size);
    if (element.soundEffect == SoundEffect::Cancel) Kit::Recolor(button, Palette::Quiet);

    // Close only starts the shrink animation, so the caller's action runs while this dialog is
    // still up; a dialog it opens on the same driver is stacked over this one.
    if (element.isAutoClose) button.AddListener([&dialog] { dialog.Close(); });
    button.AddListener([sound = element.soundEffect] { SoundPlayer::PlaySoundEffect(sound); });
    if (element.onClick) button.AddListener(element.onClick);
    CommonElementSetting::SetDialogButton(button);
    // An index outside the row leaves the result null, and OnBackKeyAction then does nothing.
    if (index++ == parameter.backKeyIndex) backKeyButton = button;
  }
  return backKeyButton;
}

}  // namespace KELMO_APP::Common::Dialog::Base
