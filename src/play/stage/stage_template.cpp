/*
 * Builds the stage behind the notes: a still street below the middle, a still band above it, the
 * holder for the animated parts and a curtain on each side. The handler keeps references to all of
 * these, and the curtains start hidden without a picture.
 */
#include "framework/style/kit.h"
#include "play/stage/vimlo_handler.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

constexpr float Width = MelodyPlayUtility::DefaultSize.x;
/// As far as the tallest canvas reaches from its middle.
constexpr float Reach = 440;
// The right curtain's place; the left one negates x.
constexpr Vec2 CurtainPosition{524, -160};

Sprite StillSprite(std::string_view name) { return Sprite::Load(fmt::format("Character/stage/{}", name)); }

/// A band across the stage, drawn in a layer of its own.
Node& Backdrop(Node& parent, std::string name, int layer, float bottom, float top) {
  // Turns two edges into a centre and a height: 0 to 440 becomes a centre of 220 and a height of
  // 440.
  Node& node = Kit::Group(parent, std::move(name), At({0, (bottom + top) / 2}, {Width, top - bottom}));
  node.Add<Canvas>(Sorting{layer});
  return node;
}

void Strip(Node& parent, std::string_view name, float offset) {
  const Sprite tile = StillSprite(name);
  // The band takes the tile's own height, so the picture repeats sideways only.
  Kit::Group(parent, std::string(name), TopBand(tile.Size().y, offset)).Add<Image>(tile).SetTiled();
}

Node& StillBand(Node& parent) {
  Node& band = Backdrop(parent, "StillBand", PlayLayer::UpperBG, 0, Reach);
  Kit::Flat(band, Fill(), Color::Hex(0x2A56A8));
  Kit::Pattern(band, "waves", Fill(), Color::White().WithAlpha(0.18f));
  return band;
}

Node& StillStreet(Node& parent) {
  Node& street = Backdrop(parent, "StillStreet", PlayLayer::UnderBG, -Reach, 0);
  Strip(street, "street", 0);
  return street;
}

}  // namespace

VimloHandler& VimloHandler::Build(Node& node) {
  auto& handler = node.Add<VimloHandler>();
  handler._dummyUnderBg = StillStreet(node);
  handler._dummyUpperBg = StillBand(node);
  handler._creator = node.AddChild("Parts").Add<VimloObjectCreator>();
  for (const int side : {0, 1}) {
    // Side 0 lands at x = -524 and side 1 at 524, both at y = -160.
    Node& curtain = node.AddChild("Curtain").SetPosition(CurtainPosition * Vec2{side == 0 ? -1.f : 1.f, 1});
    handler._frames.at(side) = curtain.SetActive(false).Add<SpriteRenderer>(Sprite(), Sorting{PlayLayer::Fever, 1});
  }
  // Each design is a pair with the left before the right, the same order as `_frames`.
  handler._frameSprites = {StillSprite("stripes_left"), StillSprite("stripes_right"), StillSprite("indigo_left"),
                           StillSprite("indigo_right")};
  return handler;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
