#pragma once

#include "common/web/web_view_host.h"
#include "network/dialogs/web_view_parameter.h"

namespace KELMO_APP::Common::Dialog::Base {

/// Shows a built-in page, the saved licence page or a page of the game's site.
class WebViewDialog : public DialogDisplayContractBase<WebViewParameter> {
 public:
  static WebViewDialog& Build(Node& node);
  static bool IsInside(const std::string& url);

  bool IsBackKeyLock() const override { return DialogBase::IsBackKeyLock() || !_host->IsButtonActive().Value(); }

 private:
  void Initialize(const WebViewParameter& parameter) override;
  void OnClickClose();

  Ref<WebViewHost> _host;
  Ref<Button> _closeButton;
  Action _closeCallback;
};

/// The notice site, with a tab for each of its three sections. The parameter's address is not used.
class WebViewNoticeDialog : public DialogDisplayContractBase<WebViewParameter> {
 public:
  enum class WebViewStatus { Contents, Bug, QuestionAndAnswer };

  static WebViewNoticeDialog& Build(Node& node);

  bool IsBackKeyLock() const override { return DialogBase::IsBackKeyLock() || !_host->IsButtonActive().Value(); }

 private:
  static std::string PageOf(WebViewStatus status);

  void Initialize(const WebViewParameter& parameter) override;
  void OnTabChosen(WebViewStatus status);
  void OnPageFinished(const PageFinished& page);
  void SetWebViewStatus(WebViewStatus status);
  bool IsBackButtonActivity(const std::string& url) const;
  void OnClickBack();
  void OnClickClose();

  Ref<WebViewHost> _host;
  std::map<WebViewStatus, Ref<Toggle>> _tabs;
  Ref<Button> _closeButton;
  Ref<Button> _backButton;
  WebViewStatus _webStatus = WebViewStatus::Contents;
  Action _closeCallback;
};

}  // namespace KELMO_APP::Common::Dialog::Base
