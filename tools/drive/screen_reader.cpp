/*
 * Works out from the node tree what a player could read and touch. For texts it collects the
 * graphics on the screen as patches and drops each text that a solid patch above it covers. For
 * controls it collects the nodes willing to take presses and probes points on them until the press
 * map answers with that node. Both use only the unclipped part of a node. Inside, y runs upwards,
 * and controls are handed out with y running down.
 */
#include "drive/screen_reader.h"

#include "engine/engine.h"
#include "engine/graphics/placement.h"
#include "engine/ui/press_map.h"

namespace drive {
namespace {

using namespace engine;

// Anything fainter is neither read as text nor counted as a cover.
constexpr float FaintestAlpha = 0.05f;

/// Places on a control to try, as shares of its size.
constexpr Vec2 Probes[] = {{0.5f, 0.5f},   {0.5f, 0.9f},   {0.5f, 0.1f},   {0.1f, 0.5f},  {0.9f, 0.5f},
                           {0.02f, 0.98f}, {0.98f, 0.98f}, {0.02f, 0.02f}, {0.98f, 0.02f}};

std::string OneLine(std::string_view text) {
  std::string line(text);
  // Lines are joined without a space, so a wanted text must pass through here too before it is
  // compared.
  std::erase(line, '\n');
  return line;
}

/// The unclipped part of a node's rectangle, which may be as thin as a point.
std::optional<Rect> Unclipped(const Placement& placement) {
  const Rect bounds = placement.Bounds();
  const Rect& clip = placement.clip;
  const Vec2 min{std::max(bounds.x, clip.x), std::max(bounds.y, clip.y)};
  const Vec2 max{std::min(bounds.Max().x, clip.Max().x), std::min(bounds.Max().y, clip.Max().y)};
  // A node without width survives on the very edge of its clip, while a wider one that only
  // touches the edge is cut.
  const bool cutAcross = bounds.width > 0 ? min.x >= max.x : min.x > max.x;
  const bool cutDown = bounds.height > 0 ? min.y >= max.y : min.y > max.y;
  // A determinant of zero means that the node is squashed flat, which the thin rectangles allowed
  // above would let through.
  if (cutAcross || cutDown || placement.toScreen.Determinant() == 0) return std::nullopt;
  return Rect::Between(min, max);
}

/// A graphic that shows on the screen.
struct Patch {
  // Borrowed from the tree, so a patch is good only until the tree changes.
  const Graphic* graphic;
  Rect area;
  float alpha;
  /// The higher is drawn on top.
  std::pair<Sorting, std::size_t> depth;

  /// A picture may have holes, so it counts as solid only where it is meant to stop touches, as a panel is.
  bool IsSolid() const {
    const auto* image = alpha > 0.99f ? dynamic_cast<const Image*>(graphic) : nullptr;
    // A partly filled image leaves some of its area open.
    if (!image || image->FillAmount() < 1) return false;
    // Without a sprite the image is a plain area of colour. With one, a selectable is ruled out,
    // since it takes touches for its own sake.
    return !image->GetSprite() || (image->IsRaycastTarget() && !image->GetNode().Get<Selectable>());
  }

  bool Hides(const Patch& other) const {
    constexpr Vec2 Slack{0.5f, 0.5f};
    // Half a pixel of slack lets a panel hide a text that is flush with its edge despite rounding.
    const Rect reach = Rect::Between(area.Min() - Slack, area.Max() + Slack);
    // One cover must hold the whole text; two that hide half each do not count. The strict
    // comparison keeps a patch from hiding itself.
    return depth > other.depth && reach.Contains(other.area.Min()) && reach.Contains(other.area.Max());
  }
};

std::vector<Patch> Patches() {
  std::vector<Patch> patches;
  WalkPlaced(App::Root(), Placement::Of(App::Root()), [&](const Node& node, const Placement& placement) {
    for (const auto& component : node.Components()) {
      // The role is what makes the static cast below valid.
      if (component->GetRole() != Component::Role::Graphic || !component->IsLive()) continue;
      const auto& graphic = static_cast<const Graphic&>(*component);
      const float alpha = placement.alpha * graphic.GetColor().a;
      const auto area = alpha >= FaintestAlpha ? Unclipped(placement) : std::nullopt;
      // The index breaks ties in sorting, so of two equals the one walked later lies on top.
      if (area) patches.push_back({&graphic, *area, alpha, {placement.sorting, patches.size()}});
    }
  });
  return patches;
}

// An empty text is blank too.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \n") == std::string_view::npos; }

/// The visible texts that pass the test, which comes first because it is cheaper than looking for covers.
std::vector<std::string> VisibleTextsWhere(const std::function<bool(const std::string&)>& test) {
  const std::vector<Patch> patches = Patches();
  std::vector<std::string> texts;
  for (const Patch& patch : patches) {
    const auto* text = dynamic_cast<const Text*>(patch.graphic);
    if (!text) continue;
    std::string plain = text->PlainText();
    if (IsBlank(plain) || !test(plain)) continue;
    const auto hides = [&](const Patch& cover) { return cover.Hides(patch) && cover.IsSolid(); };
    if (std::ranges::none_of(patches, hides)) texts.push_back(std::move(plain));
  }
  return texts;
}

// One live press handler is enough, but if it is a selectable it must also be willing at the
// moment.
bool TakesPresses(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    if (component->GetRole() != Component::Role::Behaviour || !component->IsLive()) return false;
    if (!dynamic_cast<const PressHandler*>(component.get())) return false;
    const auto* selectable = dynamic_cast<const Selectable*>(component.get());
    return !selectable || selectable->TakesPresses();
  });
}

/// A control inside another keeps its texts to itself.
void CollectTexts(const Node& node, std::vector<std::string>& texts) {
  if (const Text* text = node.Get<Text>(); text && text->IsLive() && !IsBlank(text->PlainText())) {
    texts.push_back(OneLine(text->PlainText()));
  }
  for (const auto& child : node.Children()) {
    // Only children are tested for a press handler, so the control that the walk starts from still
    // gives its own texts.
    if (child->IsActive() && !child->Get<PressHandler>()) CollectTexts(*child, texts);
  }
}

/// A control that is on the screen and willing, but may be covered.
struct Candidate {
  Node* node;
  Rect area;
  std::vector<std::string> texts;

  std::string Label() const { return fmt::format("{}", fmt::join(texts, " ")); }

  std::optional<Control> Reach(const PressMap& presses) const {
    // The centre comes first, and the edges and corners find a control whose middle is covered.
    for (const Vec2 probe : Probes) {
      // For an area at (100, 200) of size 200 by 50, the probe (0.5, 0.9) gives (200, 245).
      const Vec2 point = area.Min() + area.Size() * probe;
      if (presses.TargetAt(point) != node) continue;
      // With y upwards the top edge is at the greatest y.
      const Vec2 topLeft = FlipY({area.x, area.Max().y});
      return Control{node, node->Name(), Label(), {topLeft.x, topLeft.y, area.width, area.height}, FlipY(point)};
    }
    return std::nullopt;
  }
};

std::vector<Candidate> Candidates() {
  std::vector<Candidate> candidates;
  // Without an event system no control is reported at all.
  if (!EventSystem::Current()) return candidates;
  WalkPlaced(App::Root(), Placement::Of(App::Root()), [&](Node& node, const Placement& placement) {
    const auto area = placement.blocksRaycasts && TakesPresses(node) ? Unclipped(placement) : std::nullopt;
    if (area) CollectTexts(node, candidates.emplace_back(Candidate{&node, *area, {}}).texts);
  });
  return candidates;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  return VisibleTextsWhere([](const std::string&) { return true; });
}

bool IsTextVisible(std::string_view part) {
  // Both sides lose their line breaks, so a phrase is found even where the text wraps.
  const auto hasPart = [wanted = OneLine(part)](const std::string& text) {
    return OneLine(text).find(wanted) != std::string::npos;
  };
  return !VisibleTextsWhere(hasPart).empty();
}

std::vector<Control> TappableControls() {
  const PressMap presses;
  std::vector<Control> controls;
  for (const Candidate& candidate : Candidates()) {
    if (auto control = candidate.Reach(presses)) controls.push_back(std::move(*control));
  }
  return controls;
}

std::optional<Control> FindControl(std::string_view labelOrName) {
  const std::string wanted = OneLine(labelOrName);
  // From the strictest to the loosest. Each test goes through all candidates before the next
  // begins, so a whole label late in the tree wins over a node name early in it.
  const std::function<bool(const Candidate&)> tests[] = {
      [&](const Candidate& candidate) { return candidate.Label() == wanted; },
      [&](const Candidate& candidate) { return candidate.node->Name() == wanted; },
      [&](const Candidate& candidate) { return std::ranges::count(candidate.texts, wanted) > 0; },
  };
  const std::vector<Candidate> candidates = Candidates();
  const PressMap presses;
  for (const auto& matches : tests) {
    for (const Candidate& candidate : candidates) {
      // A match that cannot be reached is passed over, and the search goes on to the next.
      if (auto control = matches(candidate) ? candidate.Reach(presses) : std::nullopt) return control;
    }
  }
  return std::nullopt;
}

// Its own inverse: on a screen 1080 high, 245 becomes 835 and 835 becomes 245.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, Screen::Size().y - pixel.y}; }

}  // namespace drive
