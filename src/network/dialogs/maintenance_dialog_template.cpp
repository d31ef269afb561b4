/*
 * Builds the maintenance dialog's widgets under the given node and hands them to the dialog's
 * fields. The back button starts hidden.
 */
#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"
#include "network/dialogs/maintenance_dialog.h"

namespace KELMO_APP::Network {

MaintenanceDialog& MaintenanceDialog::Build(Node& node) {
  auto& dialog = node.Add<MaintenanceDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  Kit::FitDialog(node, {900, 400});
  dialog._webViewPanel = Kit::Group(parts.body, "Page");

  const Box button = At({}, Kit::DialogButtonSize);
  dialog._backButton = Kit::TextButton(parts.buttons, "もどる", button, Palette::Quiet);
  dialog._backButton->GetNode().SetActive(false);
  dialog._closeButton = Kit::TextButton(parts.buttons, DialogHandler::LabelClose, button);
  // The back key clicks the close button itself, so both ways out run the same button code.
  dialog.SetBackKeyAction([&dialog] { dialog._closeButton->Click(); });
  return dialog;
}

}  // namespace KELMO_APP::Network
