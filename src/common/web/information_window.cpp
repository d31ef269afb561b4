/*
 * Runs a window that shows a built-in page or the tutorial's pictures, and lets its buttons act
 * one at a time. Show picks the content and calls Open; when the window has grown to full size,
 * CreateContent scrolls the pictures back or loads the page. A guarded press makes the window busy
 * until its content is ready again. The FAQ and licence buttons drop the web view before their
 * dialog comes up, and Rebuild brings the content back afterwards.
 */
#include "common/web/information_window.h"

#include "common/dialogs/kelmo_text_server_not_connect.h"
#include "engine/http/http_transfer.h"
#include "framework/time/absolute_timer.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_connecter.h"
#include "network/dialogs/web_view_parameter.h"
#include "platform/settings.h"
#include "platform/storage.h"

namespace KELMO_APP::UI {
namespace {

constexpr double LicenseTimeoutSeconds = 30;

/// Stores the licence page for reading offline. False when it could not be fetched.
Task<bool> KeepLicensePage(std::string url) {
  const HttpTransfer transfer({.url = std::move(url)});
  WaitSeconds limit(LicenseTimeoutSeconds);
  // The limit ends the wait after 30 seconds at the latest, so a silent site cannot hold up the
  // licence button for good.
  co_await WaitUntil([&] { return transfer.IsDone() || limit.IsOver(); });
  if (transfer.Result() != HttpResult::Success) co_return false;

  std::filesystem::create_directories(SavedLicensePagePath().parent_path());
  platform::Storage::Current().Write(SavedLicensePagePath(), Bytes(transfer.Body().begin(), transfer.Body().end()));
  co_return true;
}

/// Nothing when neither the site nor a kept copy can be had.
Task<std::optional<std::string>> FindLicensePage() {
  // The order matters: the built-in page once the timer has ended, then the site, whose page is
  // stored on the way, and last the copy kept from an earlier visit.
  if (AbsoluteTimer::IsEnd()) co_return engine::WebView::BuiltInUrl("Html/apk/license.html");
  const std::string url = platform::Settings::Current().addresses.license;
  if (NetworkConnecter::CanNetworkConnect()) {
    if (co_await KeepLicensePage(url)) co_return url;
  }
  if (std::filesystem::exists(SavedLicensePagePath())) co_return "file://" + SavedLicensePagePath().string();
  co_return std::nullopt;
}

}  // namespace

// Nothing here enables the buttons again after the action. Rebuild does it after a dialog, while
// closing leaves them off.
void PageWindowBase::Guard(Button& button, Action action) {
  _buttons.emplace_back(button);
  button.AddListener([this, action = std::move(action)] {
    if (!_isCloseButtonPush) return;
    SetEnabledButtons(false);
    action();
  });
}

void PageWindowBase::Open() {
  if (GetNode().IsActive()) return;
  SetEnabledButtons(false);
  GetNode().SetActive(true);
  ScaleTo(_window->SetScale(0), 1, DialogBase::AnimationTime).OnComplete([this] {
    _openSubject.OnNext();
    CreateContent();
  });
}

void PageWindowBase::SetEnabledButtons(bool isEnabled) {
  _isCloseButtonPush = isEnabled;
  for (const auto& button : _buttons) button->SetInteractable(isEnabled);
}

void PageWindowBase::Close() {
  SoundPlayer::PlayCancel();
  Start(CloseAsync());
}

Task<> PageWindowBase::CloseAsync() {
  co_await _host->Close();
  // Must follow the wait: the host ends its own Close by reporting active buttons, which would
  // leave them usable while the window shrinks.
  SetEnabledButtons(false);
  co_await ScaleTo(*_window, 0, DialogBase::AnimationTime);
  GetNode().SetActive(false);
  _closeSubject.OnNext();
}

void InformationWindow::Show(InformationWindowType type) {
  const bool isPictures = type == InformationWindowType::Tutorial;
  _type = type;
  _title->SetText(_titles.at(type));
  _pictures->GetNode().SetActive(isPictures);
  _host->GetNode().SetActive(!isPictures);
  ScrollPicturesToStart();  // So that the window grows around the first picture.
  Open();
  // Pictures are there from the start; a page has yet to load.
  if (isPictures) SetEnabledButtons(true);
}

std::string InformationWindow::FAQUrl() { return platform::Settings::Current().addresses.faq + FAQNumber; }

void InformationWindow::Rebuild() {
  // Opening a page turns the buttons off, so they are enabled after it, not before.
  CreateContent();
  SetEnabledButtons(true);
}

void InformationWindow::ScrollPicturesToStart() {
  // Without this a scroll still under way could carry the pictures off from the start again.
  _pictures->SetVelocity({});
  _pictures->Content()->SetPosition({});
}

void InformationWindow::CreateContent() {
  static const std::map<InformationWindowType, const char*> HtmlPathHash{
      {InformationWindowType::MelodyPlay, "Html/apk/howtoplay.html"},
      {InformationWindowType::Stamp, "Html/apk/stamps.html"}};
  // Tutorial has no entry, so it takes the branch for pictures, which need no loading.
  if (!HtmlPathHash.contains(_type)) {
    ScrollPicturesToStart();
    return SetEnabledButtons(true);
  }
  _host->Open(engine::WebView::BuiltInUrl(HtmlPathHash.at(_type)));
}

void InformationWindow::OpenFAQDialog() {
  SoundPlayer::PlayOK();
  _host->DestroyWebView();
  const auto openSite = [this] {
    Rebuild();
    ExternalBrowserClient::OpenURL(FAQUrl());
  };
  ExternalBrowserClient::CreateDialog(Owned(openSite), Owned([this] { Rebuild(); }));
}

Task<> InformationWindow::OpenLicenseDialog() {
  SoundPlayer::PlayOK();
  _host->DestroyWebView();
  const auto page = co_await FindLicensePage();
  // Serves both dialogs below; the cancel sound is played only if a page was shown.
  const Action comeBack = Owned([this, wasShown = page.has_value()] {
    Rebuild();
    if (wasShown) SoundPlayer::PlayCancel();
  });
  if (page) {
    NoticeDialogDriver::Instance().Show(DialogCategory::WebView, WebViewParameter(*page, comeBack));
  } else {
    Scene::Common::KelmoTextServerNotConnect::ShowDialog(comeBack);
  }
}

}  // namespace KELMO_APP::UI
