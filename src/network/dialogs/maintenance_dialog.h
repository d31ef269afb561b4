#pragma once

#include "engine/web/web_view.h"
#include "network/dialogs/web_view_parameter.h"

namespace KELMO_APP::Network {

/// Shows the maintenance notice. A link that leads away from the game's own pages is offered to the browser instead.
class MaintenanceDialog : public DialogDisplayContractBase<WebViewParameter> {
 public:
  static MaintenanceDialog& Build(Node& node);

  bool IsBackKeyLock() const override { return DialogBase::IsBackKeyLock() || !_closeButton->IsInteractable(); }

 private:
  void OnCreate() override;
  void Initialize(const WebViewParameter& parameter) override;

  void ShowWebView();
  void OnPageStarted(const std::string& url);
  void OnPageFinished(const PageFinished& page);
  void OfferBrowser(const std::string& url);
  void OnClose();

  Ref<Node> _webViewPanel;
  Ref<Button> _closeButton;
  Ref<Button> _backButton;

  Ref<engine::WebView> _webView;
  std::string _startUrl;
  std::string _url;  // The last of the game's own pages.
  Action _closeCallback;
};

}  // namespace KELMO_APP::Network
