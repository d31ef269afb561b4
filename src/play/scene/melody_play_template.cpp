/*
 * Assembles the node tree of the play scene and hands its components to one another. The scene's
 * own node carries the sound players, the core and the score handler, while the drums, notes,
 * stage and character hang below one canvas. Construction follows dependency: sound players, then
 * input, then the core, then what listens to the core. The fade comes before the pause menu, which
 * is given it.
 */
#include "framework/input/safe_area.h"
#include "framework/style/kit.h"
#include "play/scene/melody_play_scene_material.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

/// A curtain along one side, with a pole and its lanterns on the inner edge.
Node& SideBar(Node& frame, float side) {
  // `side` is 0 for the left and 1 for the right, and doubles as the anchor, so the bar holds to
  // that edge at full height.
  Node& bar = Kit::Flat(frame, {{side, 0}, {side, 1}, {side, 0.5f}, {}, {}}, Palette::Night).GetNode();
  Kit::Pattern(bar, "hemp", Fill(), Palette::Dusk.WithAlpha(0.45f));
  // The inner edge is the side opposite the anchor. For side 0 the pole sits at x = 1 with scale
  // 1; for side 1 it sits at x = 0 with scale -1, which mirrors the one picture.
  Kit::Picture(bar, "Play/side_pole", At({1 - side, 0.5f}, {}, {}))
      .GetNode()
      .SetPivot({1, 0.5f})
      .SetScale({1 - 2 * side, 1});
  return bar;
}

}  // namespace

MelodyPlayFade& MelodyPlayFade::Build(Node& scene) {
  Node& node = Kit::Overlay(scene, "Fade", PlayLayer::Fade);
  // As a raycast target the black sheet takes the touches meant for what lies beneath it.
  Kit::Flat(node, Fill(), Color::Black()).SetRaycastTarget(true);
  auto& fade = node.Add<MelodyPlayFade>();
  fade._fadeObject = node.Add<CanvasGroup>();
  return fade;
}

MelodyPlayFrame& MelodyPlayFrame::Build(Node& canvas) {
  Node& node = Kit::Group(canvas, "Frame");
  node.Add<Canvas>(Sorting{PlayLayer::Frame});
  auto& frame = node.Add<MelodyPlayFrame>();
  frame._left = SideBar(node, 0);
  frame._right = SideBar(node, 1);
  return frame;
}

MelodyPlaySceneMaterial& MelodyPlaySceneMaterial::BuildFor(Node& node, const PlayLayout& layout) {
  auto& scene = node.Add<MelodyPlaySceneMaterial>();
  scene._melodyPlayer = node.Add<CriMelodyPlayer>();
  scene._inputSoundPlayer = node.Add<CriInputSoundPlayer>();
  scene._soundEffectPlayer = node.Add<CriSoundEffectPlayer>();
  scene._voicePlayer = node.Add<CriVoicePlayer>();

  Node& canvas = Kit::Overlay(node, "Play", Layer::Scene);
  canvas.Get<Canvas>()->SetReferenceSize(layout.size);
  Kit::Flat(canvas, Fill(), Palette::Night);
  Node& drums = Kit::Group(canvas, "Drums");
  // Only the bottom inset matters to the drums; the other sides may run to the screen's edge.
  drums.Add<SafeAreaSubscriber>(SafeAreaSubscriber::Sides{.top = false, .bottom = true, .left = false, .right = false});
  scene._inputHandler = InputHandler::Build(Kit::Group(drums, "Input"), *scene._inputSoundPlayer);

  // The core takes the input handler and the music player by reference, so both must exist by now.
  auto& core = node.Add<KelmoCoreHandler>(*scene._inputHandler, *scene._melodyPlayer);
  scene._kelmoCoreHandler = core;
  scene._scoreHandler = node.Add<Score::ScoreHandler>(core);
  scene._musicScore = MusicScore::Build(canvas, layout, core);
  scene._melodyPlayUI = MelodyPlayUI::Build(canvas, layout, core, *scene._inputHandler);
  scene._vimloHandler = VimloHandler::Build(canvas.AddChild("Stage"));
  scene._vimloHandler->Follow(core);
  scene._performanceCharacter =
      PerformanceCharacterHandler::Build(canvas.AddChild("Character"), *scene._soundEffectPlayer, *scene._voicePlayer);
  scene._performanceCharacter->Follow(core);

  MelodyPlayFrame::Build(canvas);
  scene._fade = MelodyPlayFade::Build(node);
  scene._pause = MelodyPlayPause::Build(node, canvas, *scene._fade);
  return scene;
}

}  // namespace KELMO_APP::Scene::MelodyPlay
