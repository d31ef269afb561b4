/*
 * Once a frame, walks the active nodes depth first and lets each enabled layout component size or
 * place nodes. Children come before their parent, so an outer group measures sizes that inner
 * layouts have already settled. A group cuts its children into lines twice with the same helper:
 * first to measure the whole block and perhaps resize itself, then to place each line. Rebuilding
 * by hand runs the same walk from one node down, so everything below that node is arranged too.
 */
#include "engine/ui/layout.h"

#include "engine/core/app.h"
#include "engine/graphics/text.h"

namespace engine {

/// Runs every live layout once a frame.
class LayoutPass : public System {
 public:
  LayoutPass() : System(Phase::Layout) {}

  void OnFrame() override { Run(App::Root()); }

  static void Run(const Node& node) {
    for (const auto& child : node.Children()) {
      // An inactive child takes its whole subtree out of the pass.
      if (child->IsActive()) Run(*child);
    }
    for (const auto& component : node.Components()) {
      if (component->GetRole() != Component::Role::Layout || !component->IsComponentEnabled()) continue;
      // The cast relies on the role check above: a component with the Layout role must derive from
      // `Layout`.
      static_cast<Layout&>(*component).Arrange();
    }
  }
};

namespace {

using Nodes = std::span<const std::unique_ptr<Node>>;

/// One row or column of a group. Here and below, y points down, as the children flow.
struct Line {
  Nodes nodes;
  Vec2 size;
};

/// Takes the next line off the front of `rest`. It has no nodes when no active one is left.
Line TakeLine(Nodes& rest, Vec2 groupSize, const LayoutOptions& options) {
  Vec2 size;
  int count = 0;
  std::size_t end = 0;
  for (; end < rest.size() && (options.wrapAfter <= 0 || count < options.wrapAfter); ++end) {
    if (!rest[end]->IsActive()) continue;
    const Vec2 child = rest[end]->RectIn(groupSize).Size();
    // Spacing goes between active children only: widths 30 and 40 with a spacing of 10 give 30 +
    // (40 + 10) = 80.
    Along(size, options.axis) += Along(child, options.axis) + (count++ > 0 ? options.spacing : 0);
    float& depth = Along(size, Across(options.axis));
    depth = std::max(depth, Along(child, Across(options.axis)));
  }
  // Inactive nodes stay in the span, so whoever walks a line must skip them again.
  const Line line{rest.first(count > 0 ? end : 0), size};
  rest = rest.subspan(end);
  return line;
}

Vec2 MeasureLines(Nodes rest, Vec2 groupSize, const LayoutOptions& options) {
  const Axis across = Across(options.axis);
  Vec2 block;
  for (float gap = 0; !rest.empty(); gap = options.spacing) {
    const Line line = TakeLine(rest, groupSize, options);
    // Inactive nodes left at the end form a line without nodes; stopping here keeps it from adding
    // a gap.
    if (line.nodes.empty()) break;
    Along(block, options.axis) = std::max(Along(block, options.axis), Along(line.size, options.axis));
    Along(block, across) += gap + Along(line.size, across);
  }
  return block;
}

/// Moves the child's top left corner to `corner`, which counts from the group's.
void PlaceChild(Node& child, Vec2 corner, Vec2 groupSize, Axis across) {
  const Vec2 size = child.RectIn(groupSize).Size();
  const Vec2 span = child.AnchorMax() - child.AnchorMin();
  const Vec2 anchor = groupSize * (child.AnchorMin() + span * child.Pivot());
  // Positions count upwards from the anchor, hence the flip. In a group 100 high, a child 20 high
  // at corner 10 has its bottom at 100 - 10 - 20 = 70; a centred pivot adds 10, and an anchor at
  // half height takes off 50, leaving 30.
  Vec2 position = Vec2{corner.x, groupSize.y - corner.y - size.y} + size * child.Pivot() - anchor;
  if (Along(span, across) != 0) Along(position, across) = Along(child.Position(), across);
  child.SetPosition(position);
}

void PlaceLine(const Line& line, Vec2 corner, Vec2 groupSize, Vec2 align, const LayoutOptions& options) {
  const Axis across = Across(options.axis);
  for (const auto& child : line.nodes) {
    if (!child->IsActive()) continue;
    const Vec2 size = child->RectIn(groupSize).Size();
    Vec2 aligned = corner;
    // A child shallower than its line shares out the rest: 30 in a line of 50, aligned at 0.5,
    // moves by 10.
    Along(aligned, across) += Along((line.size - size) * align, across);
    PlaceChild(*child, aligned, groupSize, across);
    Along(corner, options.axis) += Along(size, options.axis) + options.spacing;
  }
}

// The size delta is what a node adds to the span between its anchors. Anchors that span a parent
// of 200 need a delta of -50 for a length of 150; without a parent the span is zero.
void Resize(Node& node, Axis axis, float length) {
  Vec2 delta = node.SizeDelta();
  const Vec2 between = node.Parent() ? node.Parent()->Size() * (node.AnchorMax() - node.AnchorMin()) : Vec2{};
  Along(delta, axis) = length - Along(between, axis);
  node.SetSizeDelta(delta);
}

}  // namespace

Layout::Layout() : Component(Role::Layout) { App::Get<LayoutPass>(); }

void Layout::Rebuild() { LayoutPass::Run(GetNode()); }

void LayoutGroup::Arrange() {
  Node& group = GetNode();
  const Insets& padding = _options.padding;
  const Axis across = Across(_options.axis);
  const Vec2 needed = MeasureLines(group.Children(), group.Size(), _options) +
                      Vec2{padding.left + padding.right, padding.top + padding.bottom};
  if (_options.fitContent) {
    // Wrapped lines stack across the axis, so that is where a wrapping group grows.
    const Axis growth = _options.wrapAfter > 0 ? across : _options.axis;
    Resize(group, growth, Along(needed, growth));
  }

  // Read again, since the resize above may have changed it.
  const Vec2 size = group.Size();
  // Alignment has y pointing up but lines flow down, so top, 1, becomes 0: no spare space above.
  const Vec2 align{_options.align.x, 1 - _options.align.y};
  // Every line starts at this same edge, so a short last row isn't aligned by itself. A block
  // larger than the group gives a negative share and sticks out.
  Vec2 corner = Vec2{padding.left, padding.top} + (size - needed) * align;
  for (Nodes rest = group.Children(); !rest.empty();) {
    const Line line = TakeLine(rest, size, _options);
    PlaceLine(line, corner, size, align, _options);
    Along(corner, across) += Along(line.size, across) + _options.spacing;
  }
}

void TextFitter::Arrange() {
  if (const Text* text = GetNode().Get<Text>()) Resize(GetNode(), _axis, Along(text->PreferredSize(), _axis));
}

}  // namespace engine
