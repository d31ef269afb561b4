/*
 * Turns an event's id into a page address and opens the window on it, or shows a dialog if the id
 * is refused.
 */
#include "hub/exchange/event_web_view_window.h"

#include "common/dialogs/kelmo_text_server_not_connect.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

std::optional<std::string> EventWebViewWindow::PageAddress(WebViewType type, std::string_view eventId) {
  // Takes an unsigned char because isalnum is undefined for negative values. An id such as "ev_12"
  // passes, while a dot or a slash fails.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  if (eventId.empty() || !std::ranges::all_of(eventId, isPlain)) return std::nullopt;
  return fmt::format("{}/others/event/8/{}/{}", NetworkConstant::WebContentsUrlHost(), eventId,
                     HtmlPathHash.at(static_cast<std::size_t>(type)));
}

void EventWebViewWindow::Open(WebViewType type, std::string_view eventId) {
  const auto address = PageAddress(type, eventId);
  if (!address) return Common::KelmoTextServerNotConnect::ShowDialog();
  // Set before the base opens, as CreateContent reads it.
  _path = *address;
  PageWindowBase::Open();
}

}  // namespace KELMO_APP::Scene::PointPrizeExchange
