/*
 * Builds the timing adjustment screen: a small play with a drum and a score, and a menu laid over
 * it. The two sound players come first, then the input handler, then the core, because each
 * constructor takes references to the ones before it. The score, the display and the delay setter
 * all work on that one core. The menu's buttons call back into the scene, and the setter moves its
 * delay one step per trigger.
 */
#include "play/calibration/timing_setting_scene_material.h"
#include "play/scene/melody_play_fade.h"

namespace KELMO_APP::Scene::TimingSetting {
namespace {

using namespace MelodyPlay;

constexpr int RepeatFrames = 8;

/// A note in the corner beside the drum, on when to move the offset that way.
void AddHint(Node& canvas, Vec2 corner, std::string advice, std::string sign) {
  // A corner whose x is 0 shifts its card 14 to the right and the other corner shifts it 14 to the
  // left, so both cards keep the same gap from their side.
  Image& card = Kit::Chip(canvas, At(corner, {corner.x == 0 ? 14.f : -14.f, 150}, {216, 124}), Palette::Cream);
  Kit::Label(card, std::move(advice), TopBand(64, 12, 10), Type::Body(23));
  Kit::Label(card, std::move(sign), BottomBand(38, 10, 10), Type::Strong(28, Palette::Crimson));
}

}  // namespace

DelaySetter& DelaySetter::Build(Node& node, KelmoCoreHandler& kelmoCoreHandler) {
  auto& setter = node.Add<DelaySetter>();
  setter._kelmoCoreHandler = kelmoCoreHandler;
  setter._delayText = Kit::Label(Kit::Chip(node, Fill(Insets::Sides(92, 0))), "", Fill(), Type::Strong(44));
  // One pass per button: -1 makes the minus at the left and 1 the plus at the right. The
  // subscription copies `steps`, since the loop variable is gone when a press arrives, but refers
  // to the setter, since `_delay` must be read afresh at each trigger.
  for (const int steps : {-1, 1}) {
    const Box box = At(steps < 0 ? Anchor::Left : Anchor::Right, {}, {84, 72});
    Kit::IconButton(node, steps < 0 ? "Down" : "Up", steps < 0 ? "minus" : "plus", box, Palette::Teal)
        .GetNode()
        .Add<KeepPressTrigger>(RepeatFrames)
        .OnKeepPressAsObservable()
        .Subscribe(setter, [&setter, steps] { setter.SetDelay(setter._delay + steps); });
  }
  return setter;
}

TimingSettingUI& TimingSettingUI::Build(Node& canvas, const PlayLayout& layout,
                                        const KelmoCoreHandler& kelmoCoreHandler, const InputHandler& inputHandler) {
  auto& ui = Kit::Group(canvas, "Display").Add<TimingSettingUI>();
  ui.BuildCommonParts(layout);
  ui.Listen(kelmoCoreHandler, inputHandler);
  return ui;
}

TimingSettingSceneMaterial& TimingSettingSceneMaterial::Build(Node& node) {
  constexpr PlayLayout layout = PlayLayout::For(false);
  auto& scene = node.Add<TimingSettingSceneMaterial>();
  scene._backgroundHandler = BackgroundHandler::Build(node, BackgroundPossession::Type::Option);
  scene._melodyPlayer = node.Add<CriMelodyPlayer>();
  scene._inputSoundPlayer = node.Add<CriInputSoundPlayer>();

  Node& canvas = Kit::Overlay(node, "Play", Layer::Scene);
  Node& drum = canvas.AddChild("Drum").SetActive(false);
  // The drum is the sole input here, and the core below hears it only through the handler that
  // takes this list.
  const std::vector<Ref<InputBase>> inputs{ManualInput::Build<TimingSettingInput>(drum, KelmoInput::KelmoType::Big)};
  scene._inputHandler = node.Add<InputHandler>(*scene._inputSoundPlayer, inputs);
  auto& core = node.Add<KelmoCoreHandler>(*scene._inputHandler, *scene._melodyPlayer);
  scene._kelmoCoreHandler = core;
  scene._musicScore = MusicScore::Build(canvas, layout, core);
  TimingSettingUI::Build(canvas, layout, core, *scene._inputHandler);
  MelodyPlayFrame::Build(canvas);

  Node& menu = Kit::SceneCanvas(node, "UI");
  menu.Get<Canvas>()->SetSorting({PlayLayer::Pause});
  Node& header = Kit::HeaderBar(menu);
  Kit::BackButton(menu).AddListener([&scene] { scene.OnClickClose(); });
  Kit::Label(header, "タイミング調整", At(Anchor::Left, {220, 2}, {320, 60}), Type::Left(Type::Outlined(38)));
  scene._delaySetter = DelaySetter::Build(Kit::Group(header, "Delay", At(Anchor::Right, {-206, 2}, {330, 72})), core);
  Kit::TextButton(header, "リセット", At(Anchor::Right, {-16, 2}, {170, 72}), Palette::Quiet, 28).AddListener([&scene] {
    scene.OnClickReset();
  });

  // Anchored to the middle line and widened by negative insets: a layout 1000 wide gives -500 on
  // both sides and so a group 1000 wide. The hints therefore sit in the corners of the layout, not
  // those of a wider screen.
  Node& words = Kit::Group(menu, "Words", Fill({0.5f, 0}, {0.5f, 1}, Insets::Sides(-layout.size.x / 2, 0)));
  Kit::Label(words, "音に合わせてたたき、「良」が出るように調整してね", At({150, 149}, {780, 34}),
             Type::Body(24, Palette::Cream));
  Kit::Icon(words, "clock", At({-478, 68}, {88, 88}), Palette::Amber);
  AddHint(words, Anchor::BottomLeft, "音符が音より\n遅れてくるなら", "− を押す");
  AddHint(words, Anchor::BottomRight, "音符が音より\n先にくるなら", "＋ を押す");
  return scene;
}

}  // namespace KELMO_APP::Scene::TimingSetting
