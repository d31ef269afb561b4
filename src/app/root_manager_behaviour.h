#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Common::ScreenRotation {

struct ScreenRotationHandler {
  /// Both landscape sides when the device rotates by itself, else the side that it is on.
  static void SetScreenRotation();
  static bool IsDeviceAutoRotation();
};

}  // namespace KELMO_APP::Common::ScreenRotation

namespace KELMO_APP::Scene::Base {

struct PushNotificationHandler {
  /// Clears the badge on the launcher's icon.
  static void Clear();
};

/// Beside the root manager: tells the services when the player comes back, or a new day begins.
class RootManagerBehaviour : public Component {
 public:
  static void OnEnterForeground();
  static void SendBootNotificationAsync();

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  static void ReportNewDay();
};

}  // namespace KELMO_APP::Scene::Base
