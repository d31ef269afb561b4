#include "framework/environment/application_configurator.h"

#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"

namespace KELMO_APP::Environment {

void ApplicationConfigurator::OnBoot() {
  App::Current().SetErrorHook(OnLogMessageReceived);
  Input::SetMultiTouchEnabled(false);
}

void ApplicationConfigurator::OnLogMessageReceived(const std::string& /*message*/) {
  RootManager& root = RootManager::Instance();
  ErrorDialogDriver& driver = ErrorDialogDriver::Instance();
  // A dialog that has been answered is no way out any more, and what it set going may well fail before it is gone.
  const DialogBase* dialog = driver.GetDisplayDialog<DialogBase>();
  if (root.IsProcessErrorHandling() || (dialog && !dialog->IsClosing())) return;

  // A song switches the UI's input off, which would leave the dialog dead.
  root.SetEventSystemActive(true);
  driver.Show(DialogCategory::Error, ErrorParameter(SystemErrorMessage, [&root] { root.ErrorSceneTransition(); }));
}

}  // namespace KELMO_APP::Environment
