#pragma once

#include <string>

#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// Asks the system for a permission and gives its prompt time to appear. Callers check the outcome afterwards.
struct AndroidPermissionDialogHandler {
  static constexpr char PostNotifications[] = "android.permission.POST_NOTIFICATIONS";
  static constexpr char ReadStorage[] = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr char WriteStorage[] = "android.permission.WRITE_EXTERNAL_STORAGE";

  static Task<> ShowDialog(std::string permission);
  static Task<> ShowWriteStorageDialog() { return ShowDialog(WriteStorage); }
  static Task<> ShowPostNotificationsDialog() { return ShowDialog(PostNotifications); }
};

}  // namespace KELMO_APP::Environment
