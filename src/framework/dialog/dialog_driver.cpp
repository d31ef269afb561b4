/*
 * Keeps one layer's stack of dialogs. Show instantiates a template on the canvas and has it
 * opened, and the dialog's close listener brings it back to Remove. The canvas's active state is
 * also the record of whether a dialog is up, and changing it blocks or frees the other input
 * layers.
 */
#include "framework/dialog/dialog_driver.h"

#include "engine/web/web_view.h"

namespace KELMO_APP::Common::Dialog::Base {

void DialogAggregation::Add(DialogCategory category, Template<DialogBase> dialog) {
  if (!_dialogHash.emplace(category, std::move(dialog)).second) throw std::logic_error("a dialog has two templates");
}

DialogDriverBase& DialogDriverBase::Show(DialogCategory category, const DialogParameterBase& parameter) {
  // A category without a template throws std::out_of_range here, before anything is created.
  return Show(parameter, _dialogAggregation.GetDialog(category));
}

DialogDriverBase& DialogDriverBase::Show(const DialogParameterBase& parameter, const Template<DialogBase>& build) {
  DialogBase& dialog = Instantiate(build, *_canvas, "Dialog");
  SetShowing(true);
  DimBelow(dialog);
  dialog.AddCloseListener([this, &dialog] { Remove(dialog); });
  OnOpen();
  // The dialog joins the list before it is filled, so GetDisplayDialog already finds it during its
  // Initialize.
  _dialogs.emplace_back(dialog);
  dialog.Show(parameter);
  return *this;
}

Task<> DialogDriverBase::DisplayWait() {
  co_await WaitWhile([this] { return IsEnabled(); });
}

void DialogDriverBase::Clear() {
  for (const auto& dialog : std::exchange(_dialogs, {})) {
    // Its close animation may be under way.
    dialog->GetNode().SetActive(false).StopActivities();
    dialog->GetNode().Destroy();
  }
  SetShowing(false);
}

AttributeFlag DialogDriverBase::DisableUIFlag() const {
  return CanvasGroupRegister::AllAttributeFlag & ~(AttributeFlag::NoticeDialog | AttributeFlag::ErrorDialog);
}

void DialogDriverBase::Remove(DialogBase& dialog) {
  // The closing dialog need not be the top one, hence the search through the whole list.
  std::erase(_dialogs, Ref<DialogBase>(dialog));
  dialog.GetNode().SetActive(false).Destroy();
  _dialogs.empty() ? SetShowing(false) : DimBelow(*_dialogs.back());
  OnClose();
}

void DialogDriverBase::SetShowing(bool showing) {
  if (showing == IsEnabled()) return;
  _canvas->SetActive(showing);
  BlockInput(showing ? DisableUIFlag() : AttributeFlag::None);
}

void DialogDriverBase::DimBelow(const DialogBase& top) {
  // The panel goes last first, so that the dialog's index is counted without it. From [panel, A,
  // B] this gives [A, B, panel], B has index 1, and the panel lands there: [A, panel, B]. Without
  // this step B's index would be 2 and the panel would cover it.
  _blackout->SetAsLastSibling();
  _blackout->SetSiblingIndex(top.GetNode().SiblingIndex());
}

AttributeFlag ErrorDialogDriver::DisableUIFlag() const {
  return CanvasGroupRegister::AllAttributeFlag & ~AttributeFlag::ErrorDialog;
}

void ErrorDialogDriver::OnOpen() {
  // The list is still without the new dialog, so empty means that this is the first.
  if (!_dialogs.empty()) return;
  for (engine::WebView* view : App::Root().GetAllInChildren<engine::WebView>()) {
    // Only views whose Hide returned true are noted, and OnClose shows no others again.
    if (view->Hide()) _showWebViews.emplace_back(view);
  }
}

void ErrorDialogDriver::OnClose() {
  if (!_dialogs.empty()) return;
  for (const auto& view : std::exchange(_showWebViews, {})) {
    if (view) view->Show();
  }
}

}  // namespace KELMO_APP::Common::Dialog::Base
