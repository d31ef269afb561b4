#pragma once

#include "common/web/web_view_host.h"

namespace KELMO_APP::Scene::PointPrizeExchange {

/// Shows one of an event's web pages. It can be closed only while the page is usable, or has failed to load.
class EventWebViewWindow : public Component {
 public:
  enum class WebViewType { Help, PrizeList };
  static constexpr std::array HtmlPathHash{"description/index.html", "prizelist/index.html"};
  static constexpr float ScaleTime = 0.2f;

  /// Covers the parent.
  static EventWebViewWindow& Build(Node& node);
  /// Nothing unless the id is a plain name, as any other could lead to a different page.
  static std::optional<std::string> PageAddress(WebViewType type, std::string_view eventId);

  void Open(WebViewType type, std::string_view eventId);
  Task<> Close();

 private:
  void OnCreate() override;

  Ref<Node> _window;
  Ref<WebViewHost> _host;
  Ref<Button> _closeButton;
  bool _isOpen = false;
};

}  // namespace KELMO_APP::Scene::PointPrizeExchange
