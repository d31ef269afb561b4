#pragma once

#include <string>

#include "platform/device.h"
#include "platform/settings.h"

namespace KELMO_APP::Contents::Device {

/// What the game tells the server about itself and the device.
struct DeviceInformation {
  static std::string ApplicationVersion() { return platform::Settings::Current().appVersion; }
  static std::string GetModel() { return platform::Device::Current().model; }
  static std::string GetDevice() { return "android"; }
  static int GetAPILevel() { return platform::Device::Current().apiLevel; }
  static std::string GetSystemVersion() { return std::to_string(GetAPILevel()); }
};

}  // namespace KELMO_APP::Contents::Device
