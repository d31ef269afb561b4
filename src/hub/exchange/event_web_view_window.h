#pragma once

#include "common/web/information_window.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

/// Shows one of an event's web pages. Closing has to wait until loading has succeeded or failed.
class EventWebViewWindow : public PageWindowBase {
 public:
  enum class WebViewType { Help, PrizeList };
  static constexpr std::array HtmlPathHash{"description/index.html", "prizelist/index.html"};

  /// Covers the parent.
  static EventWebViewWindow& Build(Node& node);
  /// Nothing unless the id is a plain name, as any other could lead to a different page.
  static std::optional<std::string> PageAddress(WebViewType type, std::string_view eventId);

  void Open(WebViewType type, std::string_view eventId);

 private:
  void CreateContent() override { _host->Open(_path); }

  std::string _path;
};

}  // namespace KELMO_APP::Scene::PointPrizeExchange
