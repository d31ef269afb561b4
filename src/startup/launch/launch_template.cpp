/*
 * Builds the node trees of the start-up scene and the advert scene, both over the same festival
 * scenery. The first is fully laid out here, with a single button on its screen group; the second
 * gets only its backdrop and component, since its dialog is shown later, when the scene
 * materializes.
 */
#include "startup/launch/start_up_scene_material.h"
#include "startup/launch/subscription_ad_scene_material.h"
#include "startup/scenery/festival_scenery.h"

namespace KELMO_APP::Scene {

StartUp::StartUpSceneMaterial& StartUp::StartUpSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<StartUpSceneMaterial>();
  FestivalScenery::Build(node);

  Node& screen = Kit::Group(Kit::SceneCanvas(node, "UI"), "Screen");
  screen.Add<Button>().AddListener(OnScreenClick);
  Kit::Picture(screen, "Title/logo", At({0, 88}, {450, 285}));

  // The card takes no raycasts, leaving a tap on it to the button on the screen group.
  Node& card = Kit::Panel(screen, At({70, -128}, {640, 132})).SetRaycastTarget(false).GetNode();
  Kit::Label(card, "ようこそ、夏まつりへ！", TopBand(46, 18, 60), Type::Strong(34, Palette::Crimson));
  Kit::Label(card, "音を出してあそぶと、もっとたのしいよ", BottomBand(40, 22, 60), Type::Body(28));
  Node& tanuki = Kit::Picture(card, "Title/greeter", At(Anchor::BottomLeft, {-232, -40}, {})).GetNode();
  // Yoyo runs back and forth, so the figure bobs between -40 and -32 without end.
  MoveYTo(tanuki, -32, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);

  Image& prompt = Kit::Chip(screen, At({0, -262}, {440, 68}), Palette::Crimson);
  Kit::Label(prompt, "画面をタップしてね", Fill({.bottom = 2}), Type::Outlined(34));
  ScaleTo(prompt.GetNode(), 1.04f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  return scene;
}

SubscriptionAd::SubscriptionAdSceneMaterial& SubscriptionAd::SubscriptionAdSceneMaterial::Build(Node& node) {
  FestivalScenery::Build(node);
  return node.Add<SubscriptionAdSceneMaterial>();
}

}  // namespace KELMO_APP::Scene
