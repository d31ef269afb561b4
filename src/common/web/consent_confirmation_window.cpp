#include "common/web/consent_confirmation_window.h"

#include "framework/dialog/dialog_handler.h"
#include "network/api/notice/notice_requests.h"
#include "network/connection/network_async_connector.h"
#include "network/connection/network_connecter.h"
#include "platform/settings.h"

namespace KELMO_APP::UI {
namespace {

void ShowError() { DialogHandler::ShowOKErrorDialog("プライバシーポリシー情報の\n取得に失敗しました。"); }

}  // namespace

bool ConsentConfirmationWindow::IsReturnAddress(const std::string& url) {
  return url.starts_with(platform::Settings::Current().addresses.agreementCallback + "/?user_id=");
}

void ConsentConfirmationWindow::OnCreate() {
  _host->OnPageStarted().Subscribe(*this, [this](const std::string& url) { OnPageStarted(url); });
  _host->OnPageFinished().Subscribe(*this, [this](const PageFinished& page) { OnPageFinished(page); });
  _host->OnPageError().Subscribe(*this, [this] { ErrorClose(); });
}

Task<> ConsentConfirmationWindow::ShowAsync(Action onClosed) {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetAgreementUrlRequest());
  if (answer && answer->IsInvalid()) {
    if (onClosed) onClosed();
  } else if (!answer || !answer->Entry().ok) {
    ShowError();
  } else if (std::exchange(_isClose, false)) {
    CanvasGroupRegistersWatcher::Instance().SetHeld(*this, AttributeFlag::UI);  // A dialog may be up, and close first.
    _url = answer->Entry().results.url;
    _onClosed = std::move(onClosed);
    GetNode().SetActive(true);
    ScaleTo(_window->SetScale(0), 1, ScaleTime).OnComplete([this] {
      _host->GetNode().SetActive(true);
      _host->Open(_url);
    });
  }
}

void ConsentConfirmationWindow::OnDisable() {
  if (auto* watcher = CanvasGroupRegistersWatcher::Find()) watcher->SetHeld(*this, AttributeFlag::None);
}

void ConsentConfirmationWindow::OnPageStarted(const std::string& url) {
  if (_isClose) return;
  _timer.Stop();
  if (url == _url) {
    _timer = engine::Timer(LoadTimeout).Subscribe(*this, [this] { ErrorClose(); });
  } else {
    Start(Close());
  }
}

void ConsentConfirmationWindow::OnPageFinished(const PageFinished& page) {
  _timer.Stop();
  if (page.status != 200) ErrorClose();
}

// A page that has come but is not the portal's has no way out of its own, so the back key is the way out. Leaving
// so gives no consent.
void ConsentConfirmationWindow::OnBackKey() {
  if (_host->HasWebView()) ErrorClose();
}

void ConsentConfirmationWindow::OnApplicationPause(bool paused) {
  // Without a web view the browser question is up, and its answer loads the page again.
  if (!paused && !_isClose && _host->HasWebView()) _loading = Start(Reload());
}

Task<> ConsentConfirmationWindow::Reload() {
  _timer.Stop();
  _host->DestroyWebView();
  auto& connector = NetworkAsyncConnector::Instance();
  connector.RequestOrder(GetAgreementUrlRequest(), Owned([this](const GetAgreementUrlResponse* answer) {
                           if (answer->Entry().ok) _url = answer->Entry().results.url;
                         }));
  connector.StartConnect();
  co_await WaitWhile([&] { return connector.IsConnecting(); });
  _host->Open(_url);
}

void ConsentConfirmationWindow::ErrorClose() {
  if (_isClose) return;
  _onClosed = ShowError;
  _host->DestroyWebView();
  Start(Close());
}

// The portal has the player's answer by the time it sends the page on to the return address, so what becomes of
// that page no longer matters.
Task<> ConsentConfirmationWindow::Close() {
  _isClose = true;
  _timer.Stop();
  _loading.Stop();
  _host->GetNode().SetActive(false);
  co_await ScaleTo(*_window, 0, ScaleTime);

  GetNode().SetActive(false);
  _host->DestroyWebView();
  if (const Action onClosed = std::exchange(_onClosed, {})) onClosed();
}

}  // namespace KELMO_APP::UI
