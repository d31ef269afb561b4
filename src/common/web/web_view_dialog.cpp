/*
 * Gives the web dialogs their behaviour: closing, loading a page once the dialog has opened, and
 * moving between the notice site's sections. In the notice dialog _webStatus names the current
 * section, and the tabs follow it. A chosen tab loads its page, and a finished page can in turn
 * switch the tab, when a link has led to another section's front page.
 */
#include "common/web/web_view_dialog.h"

#include "common/dialogs/kelmo_text_server_not_connect.h"
#include "data/user/user_information.h"
#include "engine/web/address.h"
#include "network/connection/network_connecter.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Common::Dialog::Base {
namespace {

bool IsAnchorLink(const std::string& url) { return url.find('#') != std::string::npos; }

bool IsSameAddress(const std::string& a, const std::string& b) {
  // A closing slash makes no difference: "site/bug" and "site/bug/" are the same address.
  const auto normal = [](const std::string& url) { return url.ends_with('/') ? url : url + '/'; };
  return normal(a) == normal(b);
}

}  // namespace

void WebViewDialogBase::Initialize(const WebViewParameter& parameter) {
  _closeButton->AddListener([this, action = parameter.action] {
    // Ignores a second press, and a press while the browser question has taken the web view's
    // place. The action runs before the dialog closes.
    if (!_host->HasWebView()) return;
    _host->DestroyWebView();
    if (action) action();
    Close();
  });
  CommonElementSetting::SetDialogButton(*_closeButton);
}

bool WebViewDialog::IsInside(const std::string& url) {
  // The saved licence page lies outside the built-in pages, so it is let in by its exact file.
  return NetworkConstant::IsWebContentsUrl(url) || NetworkConstant::IsLocalPageUrl(url) ||
         OnlyPage(std::string(address::FilePrefix) + SavedLicensePagePath().string())(url);
}

void WebViewDialog::Initialize(const WebViewParameter& parameter) {
  WebViewDialogBase::Initialize(parameter);
  _host->IsButtonActive().Subscribe(*this, [this](bool active) { _closeButton->SetInteractable(active); });
  AddOpenListener([this, url = parameter.url] { _host->Open(url); });
}

std::string WebViewNoticeDialog::PageOf(WebViewStatus status) {
  const auto& site = UserInformation::InformationVersionProperty();
  if (status == WebViewStatus::Bug) return site.GetBugUrl();
  return status == WebViewStatus::Contents ? site.GetContentsUrl() : site.GetQuestionAndAnswerUrl();
}

void WebViewNoticeDialog::Initialize(const WebViewParameter& parameter) {
  WebViewDialogBase::Initialize(parameter);
  CommonElementSetting::SetDialogButton(_backButton->AddListener([this] { OnClickBack(); }));
  for (const auto& [status, tab] : _tabs) {
    _host->IsButtonActive().Subscribe(*this, [tab](bool active) { tab->SetInteractable(active); });
    tab->OnValueChanged().Subscribe(*this, [this, status](bool on) {
      // The tab that goes off reports a change too; only the one that comes on counts.
      if (on) OnTabChosen(status);
    });
  }
  _host->OnPageFinished().Subscribe(*this, [this](const PageFinished& page) { OnPageFinished(page); });
  _host->OnPageError().Subscribe(*this, [this] { _backButton->GetNode().SetActive(false); });
  AddOpenListener([this] { _host->Open(PageOf(_webStatus)); });
}

void WebViewNoticeDialog::OnTabChosen(WebViewStatus status) {
  // Also stops the echo of SetWebViewStatus, which turns a tab on from code.
  if (status == _webStatus || !_host->HasWebView()) return;
  SoundPlayer::PlayOK();
  if (!NetworkConnecter::CanNetworkConnect()) {
    // The toggle has already moved, so the old section's tab is turned on again.
    SetWebViewStatus(_webStatus);
    Scene::Common::KelmoTextServerNotConnect::ShowDialog();
    return;
  }
  _webStatus = status;
  if (status != WebViewStatus::Contents) _backButton->GetNode().SetActive(false);
  _host->Open(PageOf(status));
}

void WebViewNoticeDialog::OnPageFinished(const PageFinished& page) {
  for (const auto& [status, tab] : _tabs) {
    // Comes before the back button is decided, which depends on the new section. A front page gets
    // no back button; an article below it does.
    if (IsSameAddress(page.url, PageOf(status))) SetWebViewStatus(status);
  }
  _backButton->GetNode().SetActive(IsBackButtonActivity(page.url) && page.status == 200);
}

void WebViewNoticeDialog::SetWebViewStatus(WebViewStatus status) {
  // Set before the toggle, so that OnTabChosen finds the section unchanged and loads nothing.
  _webStatus = status;
  _tabs.at(status)->SetOn(true);
}

bool WebViewNoticeDialog::IsBackButtonActivity(const std::string& url) const {
  return !IsAnchorLink(url) && !IsSameAddress(url, PageOf(_webStatus));
}

void WebViewNoticeDialog::OnClickBack() {
  if (!_host->IsButtonActive().Value() || !_host->HasWebView()) return;
  SoundPlayer::PlayCancel();
  // Leads to the front page of the section, not to the page seen before.
  _host->Open(PageOf(_webStatus));
}

}  // namespace KELMO_APP::Common::Dialog::Base
