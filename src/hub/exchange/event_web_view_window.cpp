#include "hub/exchange/event_web_view_window.h"

#include "common/dialogs/kelmo_text_server_not_connect.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

std::optional<std::string> EventWebViewWindow::PageAddress(WebViewType type, std::string_view eventId) {
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  if (eventId.empty() || !std::ranges::all_of(eventId, isPlain)) return std::nullopt;
  return fmt::format("{}/others/event/8/{}/{}", NetworkConstant::WebContentsUrlHost(), eventId,
                     HtmlPathHash.at(static_cast<std::size_t>(type)));
}

void EventWebViewWindow::OnCreate() {
  _host->IsButtonActive().Subscribe(*this, [this](bool active) { _closeButton->SetInteractable(active && _isOpen); });
}

void EventWebViewWindow::Open(WebViewType type, std::string_view eventId) {
  const auto address = PageAddress(type, eventId);
  if (!address) return Common::KelmoTextServerNotConnect::ShowDialog();

  GetNode().SetActive(true);
  ScaleTo(*_window, 1, ScaleTime).OnComplete([this, address] {
    _isOpen = true;
    _host->Open(*address);
  });
}

Task<> EventWebViewWindow::Close() {
  _isOpen = false;
  co_await _host->Close();
  co_await ScaleTo(*_window, 0, ScaleTime);
  GetNode().SetActive(false);
}

}  // namespace KELMO_APP::Scene::PointPrizeExchange
