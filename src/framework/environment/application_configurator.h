#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Environment {

/// The design sizes, the way out of the app, and the last resort for errors.
struct ApplicationConfigurator {
  static constexpr Vec2 ApplicationSizeRatioFor16x9{1136, 640};
  static constexpr Vec2 ApplicationSizeRatioFor2x1{1280, 640};
  static constexpr const char* SystemErrorMessage = "システムエラーが発生しました。\nタイトル画面に戻ります。";

  /// Hooks unhandled errors and leaves one touch at a time.
  static void OnBoot();
  /// Shows the system-error dialog, unless an error is already being dealt with.
  static void OnLogMessageReceived(const std::string& message);
  static void Quit() { App::Current().Quit(); }
};

/// The cameras. One is enough to draw every layer, so both names give the same.
struct CamerasOwner {
  static Camera& MainCamera() { return Camera::Main(); }
  static Camera& TopMostUICamera() { return Camera::Main(); }
};

}  // namespace KELMO_APP::Environment

namespace KELMO_APP::Common::Constant {

struct PlatformConstant {
  static std::string GetPlatformAssetsPath(const std::string& assetPath) { return "Platform/" + assetPath; }
};

}  // namespace KELMO_APP::Common::Constant
