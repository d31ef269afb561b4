/*
 * Builds the node trees for the character on menus and on result screens, and stores the
 * references that the components' other methods use later. Both characters get their figure from
 * `AddFigure`, and both stay inactive until a costume has been loaded. The moving effects are
 * clips whose tracks name their nodes by path, so a node's name and its track's path have to
 * change together.
 */
#include "common/character/menu_character.h"
#include "common/character/result_character.h"
#include "framework/style/kit.h"

namespace KELMO_APP::UI {
namespace {

/// Fills the node with a flip book that stands on a soft shadow.
CharacterAnimation2d& AddFigure(Node& node) {
  Kit::Picture(node, "Character/effects/shadow", Fill({0.2f, -0.03f}, {0.8f, 0.09f})).SetPreserveAspect(false);
  return Kit::Group(node, "Figure").Add<CharacterAnimation2d>();
}

}  // namespace

MenuCharacter& MenuCharacter::Build(Node& node) {
  // Coinciding anchors take no extent from the parent, so with a zero size delta the node would
  // measure nothing. A stretched node, or one that was given a size, keeps its layout.
  if (node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2{}) node.SetSizeDelta(Size);
  auto& character = node.Add<MenuCharacter>();
  character._character = Kit::Group(node, "Character").SetActive(false);
  character._animation = AddFigure(*character._character);
  return character;
}

MenuCharacter& MenuCharacter::BuildWithName(Node& node) {
  MenuCharacter& character = Build(node);
  Image& plate = Kit::Chip(node, At(Anchor::Bottom, {0, -44}, {200, 44}), Palette::Cream);
  // Only this variant sets `_name`. `Initialize` tests it, so a character from plain `Build` goes
  // without a name.
  character._name = KelmoTextHandler::Build(Kit::Group(plate, "Name", Fill(Insets::Sides(10, 4))), Type::Body(26));
  return character;
}

}  // namespace KELMO_APP::UI

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

constexpr float FlowerTurn = 12;
constexpr float RippleTime = 1.6f;

/// A wheel of light and a wreath of blossoms, which turn against each other.
Clip AddFlowers(Node& effect) {
  // Inactive until the clip is played: its `Active` track switches the node on at time 0.
  Node& flower = Kit::Group(effect, "Flower", At({0, -24}, {})).SetActive(false);
  Kit::Picture(flower, "Character/effects/rays", At({}, {})).GetNode().SetName("Rays");
  Kit::Picture(flower, "Character/effects/wreath", At({}, {})).GetNode().SetName("Wreath");
  return {.name = "Flower",
          .length = FlowerTurn,
          .loop = true,
          .tracks = {{"Flower", Channel::Active, {{0, 1}}},
                     {"Flower/Rays", Channel::Rotation, {{0, 0}, {FlowerTurn, 180}}},
                     {"Flower/Wreath", Channel::Rotation, {{0, 0}, {FlowerTurn, -360}}}}};
}

/// A puddle with a ripple that spreads.
Clip AddWater(Node& effect) {
  Node& water = Kit::Group(effect, "Water", At(Anchor::Bottom, {0, 26}, {})).SetActive(false);
  Kit::Picture(water, "Character/effects/puddle", At({}, {}));
  Kit::Picture(water, "Character/effects/ripple", At({}, {})).GetNode().SetName("Ripple");
  // The ripple grows from half to full size while it fades out, so its jump back to the start of
  // the loop happens when it is invisible.
  return {.name = "Water",
          .length = RippleTime,
          .loop = true,
          .tracks = {{"Water", Channel::Active, {{0, 1}}},
                     {"Water/Ripple", Channel::Scale, {{0, 0.5f}, {RippleTime, 1, Ease::OutQuad}}},
                     {"Water/Ripple", Channel::Alpha, {{0, 1}, {RippleTime, 0, Ease::InQuad}}}}};
}

}  // namespace

RainDrop& RainDrop::Build(Node& node) {
  auto& rain = node.Add<RainDrop>();
  // `PlayRainDrop` reads the height of this node to find how far a row falls. In a node 340 high
  // the insets leave 340 - 56 - 24 = 260.
  rain._rainParent = Kit::Group(node, "Drops", Fill({.top = 56, .bottom = 24}));
  rain._rainBase = Sprite::Load("Character/effects/rain");
  rain._cloud = Kit::Picture(node, "Character/effects/cloud", At(Anchor::Top, {}, {})).GetNode().SetActive(false);
  rain._cloud->SetName("Cloud");
  rain._animator = node.Add<SimpleAnimator>();
  // The first and last keys are both -8, so the cloud drifts over and back without a jump where
  // the loop joins.
  rain._animator->Initialize(
      {{.name = "Cloud",
        .length = 3,
        .loop = true,
        .tracks = {{"Cloud", Channel::X, {{0, -8}, {1.5f, 8, Ease::InOutSine}, {3, -8, Ease::InOutSine}}}}}});
  return rain;
}

PerformanceCharacterHandler& PerformanceCharacterHandler::Build(Node& node) {
  auto& handler = node.Add<PerformanceCharacterHandler>();
  Node& frame = Kit::Group(node, "Frame", At({}, Size));
  Node& effect = Kit::Group(frame, "Effect");
  handler._effect = effect.Add<SimpleAnimator>();
  // The paths in the clips start at the children of `effect`, so the animator has to sit on that
  // node. Both calls add their nodes before `Initialize` receives the clips.
  handler._effect->Initialize({AddFlowers(effect), AddWater(effect)});
  handler._rain = RainDrop::Build(Kit::Group(frame, "Rain"));
  handler._character =
      Kit::Group(frame, "Character", At(Anchor::Bottom, {0, 14}, MenuCharacter::Size)).SetActive(false);
  handler._animation = AddFigure(*handler._character);
  handler._jumpHeight = 56;
  return handler;
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
