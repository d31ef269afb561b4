#pragma once

#include "network/api/core/request.h"

namespace KELMO_APP::Common::Dialog::Base {
class DialogDriverBase;
}

namespace KELMO_APP::Network {

/// The words and buttons of the connection dialogs. All open on the error driver; where a button leads is up to the
/// caller.
struct NetworkErrorDialog {
  static void ShowErrorDialog(Action onRetry, Action onTitle);
  static void ShowReturnTitleDialog(Action onOK);
  static void ShowCanNotConnectErrorDialog(Action onRetry, Action onTitle);
  static void ShowMaintenanceDialog(Action onTitle, Action onNotice);
  static void ShowEndDialog(Action onOK);

  static void ShowDeleteUserErrorDialog(Action onTitle);
  /// The title scene's form, which shows the player's number and offers to wipe the device's data.
  static void ShowDeleteUserErrorDialog(Action onReset, Action onTitle);

  /// Has a retry button only when there is an `onRetry`.
  static DialogDriverBase& ShowOfflineDialog(const OfflineParameter& parameter, Action onClose, Action onRetry = {});
};

}  // namespace KELMO_APP::Network
