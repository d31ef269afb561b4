/*
 * Builds the night backdrop from pictures and endless tweens, so nothing has to update it once it
 * stands. Build makes one canvas and adds sky, fireworks, town and lanterns to it in that order.
 * AddDrummer hangs its own group on the scenery it is given, so everything in the group is placed
 * relative to the feet. The tweens keep references to the images they move, so image and tween
 * belong together.
 */
#include "startup/scenery/festival_scenery.h"

namespace KELMO_APP::Scene {
namespace {

struct Firework {
  Vec2 position;
  float size;
  Color color;
  float delay;
};

constexpr std::array Fireworks{
    Firework{{-470, 150}, 290, Palette::Blossom, 0}, Firework{{500, 190}, 250, Palette::Teal, 0.7f},
    Firework{{-90, 190}, 230, Palette::Gold, 1.4f},  Firework{{610, 30}, 210, Palette::Gold, 2.1f},
    Firework{{-620, 20}, 190, Palette::Leaf, 1.1f},  Firework{{210, 300}, 270, Palette::Coral, 2.5f},
    Firework{{-300, 330}, 220, Palette::Teal, 1.8f}};

/// Seconds; the title music's tempo.
constexpr float Beat = 0.5f;

void AddFirework(Node& sky, const Firework& firework) {
  Image& bloom = Kit::Picture(sky, "Title/parts/firework", At(firework.position, {firework.size, firework.size}));
  bloom.SetColor(firework.color).SetAlpha(0);
  // Age runs from 0 to 1 over six beats, which is 3 seconds. The alpha stays at 1 until age 0.61
  // and reaches 0 at about 0.89, since 3.2 / 3.6 is 0.89. The bloom is thus unseen when the loop
  // throws its scale back to 0.
  const auto burst = [&bloom](float age) {
    bloom.GetNode().SetScale(Eased(Ease::OutQuart, age));
    bloom.SetAlpha(std::clamp(3.2f - 3.6f * age, 0.f, 1.f));
  };
  Animate(bloom, 0, 1, 6 * Beat, burst).SetEase(Ease::Linear).SetDelay(firework.delay).SetLoops(Tween::Forever);
}

/// Two sagging cords that meet in the middle of the top edge.
void AddLanterns(Node& sky) {
  constexpr int PerCord = 7;
  constexpr Vec2 Cord{720, 44};
  for (const float side : {-1.f, 1.f}) {
    Kit::Picture(sky, "Title/parts/cord", At(Anchor::Top, {side * Cord.x / 2, 0}, {}));
    for (int index = 0; index < PerCord; ++index) {
      const float along = (index + 0.5f) / PerCord;
      // The height is a parabola over the cord. The middle lantern, index 3, has along = 0.5 and
      // hangs at -44 + 4 = -40, while both ends of the cord would lie at 4.
      const Vec2 knot{side * along * Cord.x, -4 * along * (1 - along) * Cord.y + 4};
      // The left cord starts with red and the right one with amber, so the colours go on
      // alternating across the middle.
      const char* picture = (index % 2 == 0) == (side < 0) ? "Title/parts/lantern_red" : "Title/parts/lantern_amber";
      Node& lantern = Kit::Picture(sky, picture, At(Anchor::Top, knot, {})).GetNode().SetRotation(-4);
      // Swings from -4 to 4 degrees. The time grows from 1.3 to 2.08 seconds along the cord, so
      // neighbours drift out of step.
      RotateBy(lantern, 8, 1.3f + 0.13f * index).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
  }
}

}  // namespace

Node& FestivalScenery::Build(Kit::Parent scene) {
  Node& canvas = Kit::Overlay(scene, "Scenery", Layer::Background);
  Kit::Group(canvas, "Sky").Add<Image>(Sprite::Load("Title/sky"));
  for (const Firework& firework : Fireworks) AddFirework(canvas, firework);
  Kit::Picture(canvas, "Title/town", At({0, -190}, {1440, 480}));
  AddLanterns(canvas);
  return canvas;
}

void FestivalScenery::AddDrummer(Node& scenery, Vec2 feet) {
  Node& place = Kit::Group(scenery, "Drummer", At(feet, {}));
  Node& rays = Kit::Picture(place, "Title/rays", At({0, 150}, {620, 620})).GetNode();
  // One full turn a minute, so each loop starts at the angle where the last one ended.
  RotateBy(rays, -360, 60).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  Kit::Picture(place, "Title/drummer/tower", At(Anchor::Top, {0, 34}, {}));

  const std::array poses{Sprite::Load("Title/drummer/right"), Sprite::Load("Title/drummer/left")};
  Image& tanuki = Kit::Picture(place, "Title/drummer/right", At(Anchor::Bottom, {0, -14}, {}));
  // Beats runs from 0 to 2 within a second, one pose for each beat. The fmod restarts the squash
  // on every beat: 3.5 % wider and flatter at the stroke, then easing back to normal. The poses
  // are captured by value because the tween outlives this call.
  const auto drum = [&tanuki, poses](float beats) {
    const float squash = 0.035f * (1 - Eased(Ease::OutCubic, std::fmod(beats, 1.f)));
    tanuki.SetSprite(poses[beats < 1 ? 0 : 1]).GetNode().SetScale({1 + squash, 1 - squash});
  };
  Animate(tanuki, 0, 2, 2 * Beat, drum).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

}  // namespace KELMO_APP::Scene
