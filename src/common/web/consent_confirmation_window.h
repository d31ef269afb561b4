#pragma once

#include "common/web/web_view_host.h"

namespace KELMO_APP::UI {

/// Shows the player's own page of the consent portal, and closes once consent has been given there.
class ConsentConfirmationWindow : public Component {
 public:
  /// Adds a canvas of its own, above the scene's others.
  static ConsentConfirmationWindow& Build(Kit::Parent scene);

  /// Ends when the window starts to open. `onClosed` runs after consent, or at once when the portal is not available;
  /// after a failure, or when the player leaves with the back key, an error message takes its place.
  Task<> ShowAsync(Action onClosed = {});

 private:
  static constexpr float ScaleTime = 0.2f;
  static constexpr double LoadTimeout = 30;

  static bool IsReturnAddress(const std::string& url);

  void OnCreate() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  void OnPageStarted(const std::string& url);
  void OnPageFinished(const PageFinished& page);
  void OnBackKey();
  Task<> Reload();
  void ErrorClose();
  Task<> Close();

  Ref<Node> _window;
  Ref<WebViewHost> _host;

  std::string _url;
  Action _onClosed;
  Handle _timer;
  Handle _loading;
  bool _isClose = true;
};

}  // namespace KELMO_APP::UI
