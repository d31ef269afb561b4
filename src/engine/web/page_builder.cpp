/*
 * Adds nodes under the page for boxes, frames, pictures, words and links, in the order in which
 * they are drawn. They take their parent from `ParentFor`: the latest link whose area holds the
 * box, else the page itself. Adding such a node also ends the current run of words, so words merge
 * only while nothing comes between them. Rounded shapes share white textures, cached by radius and
 * thickness, which each image tints in its own colour.
 */
#include "engine/web/page_builder.h"

#include "engine/ui/controls.h"

namespace engine {
namespace {

// Bounds the textures: radius and thickness are both capped at it, so a ring is at most 2 * 128 +
// 2 units wide.
constexpr float MaxRadius = 128;
constexpr float PressedAlpha = 0.55f;
/// A line of text is too thin a target for a finger.
constexpr float LinkMargin = 8;

/// A white ring with a straight unit in the middle of each side, to be sliced. A thick one is a disc.
Sprite MakeRing(float radius, float thickness) {
  const float density = Texture::DefaultDensity;
  const float corner = std::max(radius, thickness);
  const int side = static_cast<int>((2 * corner + 2) * density);
  Bytes rgba(static_cast<std::size_t>(side) * side * 4, 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // How far a pixel's centre lies past the straight part, towards the edge; negative within
      // it. With a side of 18 pixels and a radius of 8, pixel 0 gives 8.5 - 1 = 7.5.
      const auto beyond = [&](int pixel) {
        return std::abs(pixel + 0.5f - side / 2.f) - (side / 2.f - radius * density);
      };
      const Vec2 outward{std::max(beyond(x), 0.f), std::max(beyond(y), 0.f)};
      // The distance inwards from the outline. In a corner it is measured from the arc's centre;
      // in the middle, where both values are negative, the last term adds the remaining way.
      const float depth = radius * density - outward.Length() - std::min(std::max(beyond(x), beyond(y)), 0.f);
      // The half pixel here and below softens the edges over one pixel. Zero thickness leaves no
      // hole, which makes the filled shape.
      const float hole = thickness > 0 ? std::clamp(depth - thickness * density + 0.5f, 0.f, 1.f) : 0;
      rgba[(y * side + x) * 4 + 3] = static_cast<std::uint8_t>((std::clamp(depth + 0.5f, 0.f, 1.f) - hole) * 255);
    }
  }
  return std::make_shared<Texture>(side, side, std::move(rgba));
}

bool LooksAlike(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.font == b.font && a.color == b.color;
}

}  // namespace

void PageBuilder::FillPage(Color color) { _page.AddChild("Ground").Stretch().Add<Image>().SetColor(color); }

void PageBuilder::AddBox(const Rect& box, Color color, float radius) {
  if (color.a <= 0 || box.width <= 0 || box.height <= 0) return;
  if (radius > 0) return AddRounded(box, color, radius, 0);
  AddNode("Box", box).Add<Image>().SetColor(color);
}

void PageBuilder::AddFrame(const Rect& box, Color color, float radius, float thickness) {
  if (box.width > 0 && box.height > 0) AddRounded(box, color, radius, std::min(thickness, MaxRadius));
}

void PageBuilder::AddRounded(const Rect& box, Color color, float radius, float thickness) {
  // The corners must fit the box: a radius of 16 in a box of 40 by 20 becomes 10. The limited
  // radius is also the cache key.
  radius = std::min({radius, MaxRadius, box.width / 2, box.height / 2});
  Sprite& ring = _rings[{radius, thickness}];
  if (!ring) ring = MakeRing(radius, thickness);
  // The slices end where the corners do, so only the straight middle stretches.
  AddNode("Box", box).Add<Image>(ring).SetSliced(Insets::All(std::max(radius, thickness))).SetColor(color);
}

Image& PageBuilder::AddPicture(const Rect& box, Sprite sprite) {
  return AddNode("Picture", box).Add<Image>(std::move(sprite));
}

void PageBuilder::AddWord(const Rect& box, std::string_view word, const TextStyle& style, bool underlined) {
  // The boxes must touch exactly; any gap, change of style or change of parent starts a new
  // `Text`.
  if (_run.text && _run.box.y == box.y && _run.box.Max().x == box.x && _run.underlined == underlined &&
      LooksAlike(_run.text->Style(), style) && _run.text->GetNode().Parent() == ParentFor(box).node) {
    _run.box.width += box.width;
    _run.text->SetText(_run.text->GetText() + std::string(word)).GetNode().SetWidth(_run.box.width);
    return;
  }
  Node& node = AddNode("Text", box);
  // Set after `AddNode`, which clears the run.
  _run = {&node.Add<Text>(std::string(word), style), box, underlined};
  // Stretched along the bottom edge, so it widens with the node as words join the run.
  if (underlined) node.AddChild("Underline").Stretch({0, 0}, {1, 0}, {.top = -2}).Add<Image>().SetColor(style.color);
}

void PageBuilder::AddLink(const Rect& box, const std::string& label, const std::string& url) {
  const Rect target{box.x, box.y - LinkMargin, box.width, box.height + 2 * LinkMargin};
  Node& node = AddNode(label, target);
  auto& group = node.Add<CanvasGroup>();
  // The handler and the address are copied, because the button outlives this builder.
  auto& button = node.Add<Button>().AddListener([onLink = _onLink, url] { onLink(url); });
  button.StateChanged().Subscribe(
      group, [&group](Button::State state) { group.SetAlpha(state == Button::State::Pressed ? PressedAlpha : 1); });
  // Recorded only now, so the link's own node can't be chosen as its parent.
  _links.push_back({&node, target});
}

PageBuilder::Area PageBuilder::ParentFor(const Rect& box) const {
  // Searched from the back, so the newest of overlapping links wins. Vertically only the centre
  // must lie inside, and the box must be lower than the area, which keeps a link of equal height
  // on the same line from becoming a child.
  const auto link = std::find_if(_links.rbegin(), _links.rend(), [&](const Area& area) {
    return box.x >= area.box.x && box.Max().x <= area.box.Max().x && area.box.Contains(box.Center()) &&
           box.height < area.box.height;
  });
  return link != _links.rend() ? *link : Area{&_page, {}};
}

Node& PageBuilder::AddNode(std::string name, const Rect& box) {
  const Area parent = ParentFor(box);
  _run = {};
  // Nodes have y pointing up: a word at 100 in a link area that starts at 92 is placed at -8.
  return parent.node->AddChild(std::move(name))
      .Place(Anchor::TopLeft, {box.x - parent.box.x, parent.box.y - box.y}, box.Size());
}

}  // namespace engine
