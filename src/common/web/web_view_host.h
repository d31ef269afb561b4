#pragma once

#include "engine/web/web_view.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Common::Utility::WebView {

/// Tells whether an address may be shown in a window. Addresses are compared by their parts, never as text.
using AddressRule = std::function<bool(const std::string& url)>;

/// Allows only that page, with any query or anchor.
AddressRule OnlyPage(std::string page);

/// Where the licence page is kept for reading offline.
std::filesystem::path SavedLicensePagePath();

/// The web panel of a window or dialog. It owns the web view and shows it once a page has come. A link that breaks
/// the window's rule is not followed: the player is asked about the browser, and the window's own page loads again.
///
///     _host = WebViewHost::Build(window, Fill({24, 48, 24, 24}), {.fadeSeconds = 0.4f});
///     _host->IsButtonActive().Subscribe(*this, [this](bool active) { _close->SetInteractable(active); });
///     _host->Open(url);
///     co_await _host->Close();
class WebViewHost : public Component {
 public:
  struct Options {
    /// Without a rule, only the page that was opened is inside.
    AddressRule isInside;
    float fadeSeconds = 0;
    /// After the browser question, returns to the last page that finished rather than the one that was opened.
    bool keepsLastPage = false;
    /// Asked before that return; false leaves the panel empty.
    std::function<bool()> mayReopen;
  };

  /// A white sheet that says it is loading until its page is there.
  static WebViewHost& Build(Kit::Parent parent, Box box, Options options);

  /// Loads the page, in a new web view if there is none.
  void Open(std::string url);
  /// Stops loading, fades the page out and destroys the web view.
  Task<> Close();
  /// The same at once.
  void DestroyWebView();
  /// Takes the page off the screen but keeps the web view.
  void Hide();

  /// False before `Open`, after closing, and while the browser question is up.
  bool HasWebView() const { return bool(_webView); }
  /// Whether the window's buttons may be used: from when a page is shown, or has failed, until the next `Open` or
  /// the start of `Close`.
  const ReactiveProperty<bool>& IsButtonActive() const { return _isButtonActive; }

  /// These concern only the pages inside.
  const Observable<std::string>& OnPageStarted() const { return _started; }
  const Observable<PageFinished>& OnPageFinished() const { return _finished; }
  const Observable<>& OnPageError() const { return _failed; }

 private:
  void CreateWebView();
  void HandleStarted(const std::string& url);
  void HandleFinished(const PageFinished& page);
  void HandleError();
  void OpenWebBrowserDialog(const std::string& url);

  Options _options;
  Ref<Node> _webViewPanel;
  Ref<Node> _loadingIcon;

  Ref<engine::WebView> _webView;
  std::string _url;
  ReactiveProperty<bool> _isButtonActive;
  Subject<std::string> _started;
  Subject<PageFinished> _finished;
  Subject<> _failed;
};

}  // namespace KELMO_APP::Common::Utility::WebView
