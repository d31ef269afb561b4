#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/page_builder.h"

namespace engine {

/// An HTML document with its style sheets and pictures. It fetches nothing itself, but says what it wants.
class WebPage {
 public:
  WebPage(std::string url, std::string html);
  ~WebPage();

  /// Reads the document with what has been supplied so far, and returns the addresses that it newly wants.
  std::vector<std::string> Parse();
  void Supply(const std::string& url, std::string content);

  /// Lays the page out for a view of that size and builds it below `page`. Returns its height.
  float Build(Node& page, Vec2 view, PageBuilder::LinkHandler onLink);
  /// How far down the element with that id or name lies.
  std::optional<float> OffsetOf(std::string_view fragment) const;

 private:
  class Container;
  std::unique_ptr<Container> _container;
};

}  // namespace engine
