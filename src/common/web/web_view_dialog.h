#pragma once

#include "common/web/web_view_host.h"
#include "network/dialogs/web_view_parameter.h"

namespace KELMO_APP::Common::Dialog::Base {

/// A dialog around a web panel. Its close button runs the caller's action.
class WebViewDialogBase : public DialogDisplayContractBase<WebViewParameter> {
 public:
  bool IsBackKeyLock() const override { return DialogBase::IsBackKeyLock() || !_host->IsButtonActive().Value(); }

 protected:
  void Initialize(const WebViewParameter& parameter) override;
  /// For a template.
  void AddCloseButton(Node& row);

  Ref<WebViewHost> _host;
  Ref<Button> _closeButton;
};

/// Shows a built-in page, the saved licence page or a page of the game's site.
class WebViewDialog : public WebViewDialogBase {
 public:
  static WebViewDialog& Build(Node& node);
  static bool IsInside(const std::string& url);

 private:
  void Initialize(const WebViewParameter& parameter) override;
};

/// The notice site, with a tab for each of its three sections. The parameter's address is not used.
class WebViewNoticeDialog : public WebViewDialogBase {
 public:
  enum class WebViewStatus { Contents, Bug, QuestionAndAnswer };

  static WebViewNoticeDialog& Build(Node& node);

 private:
  static std::string PageOf(WebViewStatus status);

  void Initialize(const WebViewParameter& parameter) override;
  void OnTabChosen(WebViewStatus status);
  void OnPageFinished(const PageFinished& page);
  void SetWebViewStatus(WebViewStatus status);
  bool IsBackButtonActivity(const std::string& url) const;
  void OnClickBack();

  std::map<WebViewStatus, Ref<Toggle>> _tabs;
  Ref<Button> _backButton;
  WebViewStatus _webStatus = WebViewStatus::Contents;
};

}  // namespace KELMO_APP::Common::Dialog::Base
