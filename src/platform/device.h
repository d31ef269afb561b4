#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

/// The facts and switches of the phone that the game believes it runs on. On the desktop they are plain values, which
/// tests and the driver change at will.
struct Device {
  static Device& Current();

  /// Whether the device has a network; a server on this machine needs none. Switched off, transfers fail too.
  bool IsReachable() const;
  void SetReachable(bool isReachable);

  bool HasPermission(const std::string& name) const { return grantedPermissions.contains(name); }
  /// Asks the player, whose answer is `grantsPermissions`.
  void RequestPermission(const std::string& name);
  bool HasDeclinedPermission(const std::string& name) const { return declinedPermissions.contains(name); }

  std::string model = "Desktop";
  int apiLevel = 33;
  bool isAutoRotationOn = true;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int badgeCount = 0;  ///< The number on the launcher's icon.
  bool grantsPermissions = true;
  std::set<std::string> grantedPermissions;
  std::set<std::string> declinedPermissions;
};

/// The clipboard. It reaches the desktop's only after `ConnectDesktop`.
class Clipboard {
 public:
  static Clipboard& Current();

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

 private:
  friend void ConnectDesktop();

  std::string _text;
  bool _isConnected = false;
};

/// The external browser. It starts the desktop's only after `ConnectDesktop`.
class Browser {
 public:
  static Browser& Current();

  /// Does not wait. Anything but an http or https address is refused, and gives false.
  bool Open(const std::string& url);
  /// Every address opened so far, oldest first.
  const std::vector<std::string>& Opened() const { return _opened; }

  /// Tells the desktop's browser, which does not know `Settings::LocalServer`, where those pages really are.
  void SetLocalServerPort(int port) { _localServerPort = port; }
  /// The address that the desktop's browser is given for `url`.
  std::string OutsideAddress(const std::string& url) const;

 private:
  friend void ConnectDesktop();

  std::vector<std::string> _opened;
  std::optional<int> _localServerPort;
  bool _isConnected = false;
};

/// Joins the clipboard and the browser to the desktop's. Only the windowed game calls it.
void ConnectDesktop();

/// What the game's older app left on the device. The desktop never had one, so it finds nothing.
struct LegacyStore {
  struct Option {
    std::string userKey;
    std::string nameList;
    int kelmoSize = 0;
    int kelmoToumei = 0;
    int seVolume = 0;
    int musicVolume = 0;
  };

  static LegacyStore& Current();

  std::optional<Option> option;
  std::optional<std::string> recordData;
};

}  // namespace platform
