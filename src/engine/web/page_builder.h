#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/text.h"

namespace engine {

/// Turns the boxes of a laid-out page into nodes. Boxes count from the page's top left corner, y pointing down.
class PageBuilder {
 public:
  using LinkHandler = std::function<void(const std::string& url)>;

  PageBuilder(Node& page, LinkHandler onLink) : _page(page), _onLink(std::move(onLink)) {}

  void FillPage(Color color);
  void AddBox(const Rect& box, Color color, float radius = 0);
  void AddFrame(const Rect& box, Color color, float radius, float thickness);
  Image& AddPicture(const Rect& box, Sprite sprite);
  /// Words that follow one another in the same style become one `Text`.
  void AddWord(const Rect& box, std::string_view word, const TextStyle& style, bool underlined);
  /// What is added over the box from now on belongs to the link's button.
  void AddLink(const Rect& box, const std::string& label, const std::string& url);

 private:
  struct Area {
    Node* node;
    Rect box;
  };

  struct Run {
    Text* text = nullptr;
    Rect box;
    bool underlined = false;
  };

  Area ParentFor(const Rect& box) const;
  Node& AddNode(std::string name, const Rect& box);
  void AddRounded(const Rect& box, Color color, float radius, float thickness);

  Node& _page;
  LinkHandler _onLink;
  std::vector<Area> _links;
  Run _run;
  std::map<std::pair<float, float>, Sprite> _rings;
};

}  // namespace engine
