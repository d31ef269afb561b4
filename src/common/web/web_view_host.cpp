/*
 * Runs one web view inside a panel: it loads pages, shows the loading label, and tells its owner
 * through _isButtonActive when buttons may be used. Open starts a load, and the page events then
 * either reveal the page or report a failure. An address outside the rule destroys the view and
 * asks about the browser; either answer opens _url again, unless mayReopen forbids it.
 */
#include "common/web/web_view_host.h"

#include "data/device/storage_handler.h"
#include "engine/http/url.h"
#include "engine/web/address.h"
#include "framework/widgets/particle_manager.h"
#include "network/browser/external_browser_client.h"

namespace KELMO_APP::Common::Utility::WebView {

AddressRule OnlyPage(std::string page) {
  return [page = std::move(page)](const std::string& url) {
    if (address::IsLocal(page)) {
      // Paths are compared in normal form, so "Html/a/../b.html" matches "Html/b.html".
      return address::IsLocal(url) &&
             address::FileOf(url).lexically_normal() == address::FileOf(page).lexically_normal();
    }
    const auto own = Url::Parse(page);
    const auto other = Url::Parse(url);
    // Only host and path count. An address that cannot be parsed never matches.
    return own && other && other->host == own->host && other->path == own->path;
  };
}

std::filesystem::path SavedLicensePagePath() {
  return std::filesystem::path(StorageHandler::ContentPath()) / "Html/License/local_index.html";
}

void WebViewHost::Open(std::string url) {
  // Stored before loading, because HandleStarted compares each address with it.
  _url = std::move(url);
  if (!_webView) CreateWebView();
  _loadingIcon->SetActive(true);
  _isButtonActive.SetValue(false);
  _webView->Load(_url);
}

Task<> WebViewHost::Close() {
  _isButtonActive.SetValue(false);
  Hide();
  co_await WaitSeconds(_options.fadeSeconds);
  DestroyWebView();
  // Ends with the buttons reported active, so an owner that wants them off must turn them off
  // after waiting for this.
  _isButtonActive.SetValue(true);
}

void WebViewHost::DestroyWebView() {
  _loadingIcon->SetActive(false);
  if (_webView) _webView->Destroy();
}

void WebViewHost::Hide() {
  _loadingIcon->SetActive(false);
  if (!_webView) return;
  _webView->Stop();
  _webView->Hide(_options.fadeSeconds);
}

void WebViewHost::CreateWebView() {
  _webView = engine::WebView::Create(*_webViewPanel);
  _webView->GetNode().Add<UniWebViewObserver>();
  _webView->OnPageStarted().Subscribe(*this, [this](const std::string& url) { HandleStarted(url); });
  _webView->OnPageFinished().Subscribe(*this, [this](const PageFinished& page) { HandleFinished(page); });
  _webView->OnPageError().Subscribe(*this, [this] { HandleError(); });
}

void WebViewHost::HandleStarted(const std::string& url) {
  // The window's own page always loads: a question about it would come back after every answer.
  const bool isInside = url == _url || (_options.isInside ? _options.isInside(url) : OnlyPage(_url)(url));
  isInside ? _started.OnNext(url) : OpenWebBrowserDialog(url);
}

void WebViewHost::HandleFinished(const PageFinished& page) {
  if (_options.keepsLastPage) _url = page.url;
  _loadingIcon->SetActive(false);
  const auto activate = [this] {
    // The page may have been hidden or destroyed during the fade, and then the buttons stay as
    // they are.
    if (_webView && _webView->IsShown()) _isButtonActive.SetValue(true);
  };
  if (!_webView->Show(_options.fadeSeconds, activate)) activate();
  _finished.OnNext(page);
}

void WebViewHost::HandleError() {
  _loadingIcon->SetActive(false);
  // No page will come to enable the buttons, so this does, and the player can still leave.
  _isButtonActive.SetValue(true);
  _failed.OnNext();
}

void WebViewHost::OpenWebBrowserDialog(const std::string& url) {
  DestroyWebView();
  const auto reopen = [this] {
    if (!_options.mayReopen || _options.mayReopen()) Open(_url);
  };
  const auto openBrowser = [reopen, url] {
    // The page is opened again before the browser is called.
    reopen();
    if (!url.empty()) ExternalBrowserClient::OpenURL(url);
  };
  ExternalBrowserClient::CreateDialog(Owned(openBrowser), Owned(reopen));
}

}  // namespace KELMO_APP::Common::Utility::WebView
