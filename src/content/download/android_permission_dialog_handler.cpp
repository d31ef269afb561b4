/*
 * Requests a permission if it is missing, then waits a fixed time without learning the answer.
 */
#include "content/download/android_permission_dialog_handler.h"

#include "platform/device.h"

namespace KELMO_APP::Environment {

Task<> AndroidPermissionDialogHandler::ShowDialog(std::string permission) {
  platform::Device& device = platform::Device::Current();
  if (!device.HasPermission(permission)) device.RequestPermission(permission);
  // The wait runs even when the permission is already held.
  co_await WaitSeconds(0.5);
  co_await NextFrame();
}

}  // namespace KELMO_APP::Environment
