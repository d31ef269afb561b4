/*
 * Builds the node trees of the drums and the handler that picks among them. A manual input gets
 * one or two pictures, a touch area for each half of the screen, and four key caps placed by the
 * drum's geometry. Build lists the manual inputs as Big, Medium, Small, Double, and Settings::size
 * is an index into that order. They and the automatic input start inactive, until the handler's
 * Choose wakes one.
 */
#include "framework/style/kit.h"
#include "play/input/input_handler.h"
#include "play/pause/pauser.h"
#include "play/rules/play_art.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using KelmoType = KelmoInput::KelmoType;

constexpr float KeyCapHeight = 64;

/// Half the width of one of the drum's circles, at the height of the key caps.
float HalfChord(const DrumShape& shape, float radius) {
  // The distance from the circle's centre to the cap line; by Pythagoras, a radius of 50 and a
  // rise of 30 give 40. The radius must not be less than the rise, or the root is not a number.
  const float rise = KeyCapHeight - shape.CenterY();
  return std::sqrt(radius * radius - rise * rise);
}

}  // namespace

void ManualInput::BuildDrums(KelmoType type) {
  const bool isDouble = type == KelmoType::Double;
  const Vec2 size = KelmoInput::DefaultSize[static_cast<std::size_t>(type)];
  const float scale = MelodyPlayUtility::GetKelmoScale(isDouble);
  // A quarter of the width to either side puts each of two drums in the middle of its half.
  const float spread = isDouble ? PlayLayout::Current().size.x / 4 : 0;
  // The cast relies on both enums starting Small, Medium, Big. Double has no counterpart, so it
  // takes the small picture.
  _kelmoSize = isDouble ? KelmoSize::Small : static_cast<KelmoSize>(type);

  Node& node = GetNode().Stretch();
  node.Add<Canvas>(Sorting{PlayLayer::Drums});
  Node& drums = Kit::Group(node, "Drums");
  std::vector<Ref<Image>> images;
  for (const float x : isDouble ? std::vector{-spread, spread} : std::vector{0.f}) {
    Node& drum = Kit::Group(drums, "Drum", At(Anchor::Bottom, {x, 0}, size * scale));
    images.emplace_back(Kit::Group(drum, "Picture", At(Anchor::Bottom, {}, size * scale)).Add<Image>());
  }
  _kelmoAnimation = node.Add<KelmoAnimation>(images, drums.Add<CanvasGroup>());

  // The hit test gets the parent, not the picture: the bounce scales the picture, and the parent
  // keeps the resting rectangle. With one drum, both sides share it.
  Node& left = *images.front()->GetNode().Parent();
  Node& right = *images.back()->GetNode().Parent();
  _leftInput = Kit::Group(node, "LeftArea", Fill({0, 0}, {0.5f, 1})).Add<KelmoInput>(type, left);
  _rightInput = Kit::Group(node, "RightArea", Fill({0.5f, 0}, {1, 1})).Add<KelmoInput>(type, right);

  // Each key touches the drum where its cap is drawn.
  const DrumShape shape{size.x};
  const float faceEdge = HalfChord(shape, shape.FaceRadius());
  // Midway between the edges of face and rim at cap height: at scale 1, edges at 100 and 140 put
  // the cap 120 from the drum's centre.
  const float rim = spread + (faceEdge + HalfChord(shape, shape.RimRadius())) / 2 * scale;
  const float face = isDouble ? spread : faceEdge * 0.45f * scale;
  // From left to right. The same index picks the name and the cap, so this order must match
  // DrumKeys::Names.
  const std::array keyX{-rim, -face, face, rim};
  for (std::size_t key = 0; key < keyX.size(); ++key) {
    Node& cap = Kit::Group(node, "Key", At(Anchor::Bottom, {keyX[key], KeyCapHeight * scale}, {}));
    PlayArt::Add(cap, fmt::format("key_{}", platform::DrumKeys::Names[key]), {}, {PlayLayer::Drums, 1});
    _keyCaps[key] = cap;
  }
  _drumKeys = node.Add<platform::DrumKeys>();
}

InputHandler& InputHandler::Build(Node& node, InputSoundPlayerBase& inputSoundPlayer) {
  // A pause also takes the keys off the drums, where they would touch the menu.
  node.Add<Pauser>();
  std::vector<Ref<InputBase>> manuals;
  for (const KelmoType type : {KelmoType::Big, KelmoType::Medium, KelmoType::Small, KelmoType::Double}) {
    manuals.emplace_back(ManualInput::Build(node.AddChild("Manual").SetActive(false), type));
  }
  return node.Add<InputHandler>(inputSoundPlayer, manuals, node.AddChild("Auto").SetActive(false).Add<AutoInput>());
}

}  // namespace KELMO_APP::Scene::MelodyPlay
