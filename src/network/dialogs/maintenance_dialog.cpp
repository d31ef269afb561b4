/*
 * Shows the maintenance page in a web view inside a dialog and keeps the player on the game's own
 * pages. A foreign address takes the web view down and asks whether to open the browser; either
 * answer builds a new one on the last page of the game's own. Closing runs the caller's callback
 * once.
 */
#include "network/dialogs/maintenance_dialog.h"

#include "framework/widgets/particle_manager.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Network {

void MaintenanceDialog::OnCreate() {
  _closeButton->AddListener([this] { OnClose(); }).SetInteractable(false);
  CommonElementSetting::SetDialogButton(*_closeButton);
  _backButton->AddListener([this] {
    if (_webView) _webView->Load(_startUrl);
  });
}

void MaintenanceDialog::Initialize(const WebViewParameter& parameter) {
  _url = _startUrl = parameter.url;
  _closeCallback = parameter.action;
  AddOpenListener([this] { ShowWebView(); });
}

void MaintenanceDialog::ShowWebView() {
  _webView = engine::WebView::Create(*_webViewPanel);
  _webView->GetNode().Add<UniWebViewObserver>();
  _webView->OnPageStarted().Subscribe(*this, [this](const std::string& url) { OnPageStarted(url); });
  _webView->OnPageFinished().Subscribe(*this, [this](const PageFinished& page) { OnPageFinished(page); });
  _webView->OnPageError().Subscribe(*this, [this] { _closeButton->SetInteractable(true); });
  // Closing is locked until a page has finished or failed.
  _closeButton->SetInteractable(false);
  _webView->Load(_url);
}

void MaintenanceDialog::OnPageStarted(const std::string& url) {
  if (NetworkConstant::IsWebContentsUrl(url) || NetworkConstant::IsLocalPageUrl(url)) {
    // Remembered so that `ShowWebView` returns here, not to the start page, after the browser
    // question.
    _url = url;
  } else {
    OfferBrowser(url);
  }
}

void MaintenanceDialog::OnPageFinished(const PageFinished& page) {
  _webView->Show();
  _closeButton->SetInteractable(true);
  _backButton->GetNode().SetActive(page.url != _startUrl);
}

void MaintenanceDialog::OfferBrowser(const std::string& url) {
  const auto onYes = [this, url] {
    ShowWebView();
    ExternalBrowserClient::OpenURL(url);
  };
  _webView->Destroy();
  ExternalBrowserClient::ShowMaintenanceDialog(Owned(onYes), Owned([this] { ShowWebView(); }));
}

void MaintenanceDialog::OnClose() {
  if (!_webView) return;
  _webView->Destroy();
  // Moved out before the call, so that it cannot run a second time.
  if (const Action callback = std::exchange(_closeCallback, {})) callback();
  Close();
}

}  // namespace KELMO_APP::Network
