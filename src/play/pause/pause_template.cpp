/*
 * Builds the pause menu and its two setting windows, and ties their widgets to the components that
 * run them. MelodyPlayPause::Build puts the pause button on the play's canvas and everything else
 * into one panel on a canvas of its own. That panel, and each window and number in it, starts
 * inactive and is switched on by the component. The setting windows share a frame and the button
 * row from BuildButtons, whose result reaches the menu through CloseObservable.
 */
#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"
#include "play/pause/melody_play_pause.h"
#include "play/rules/play_art.h"

namespace KELMO_APP::Scene::MelodyPlay::Pause {
namespace {

constexpr int RepeatFrames = 8;
constexpr Box SettingWindow = At({0, -10}, {720, 440});
// The index is the level that gets stored, and it also picks the picture of the tab. Keep the
// order, and keep the length equal to the icon series loaded in MelodyPlayPause::Build.
constexpr std::array LevelNames{"ぜんぶ", "ひかえめ", "なし"};

Button& BigButton(Node& row, std::string name, std::string_view icon, Color color) {
  Button& button = Kit::TextButton(row, std::move(name), At({}, {218, 170}), color);
  // The label takes a band at the bottom, and the icon keeps 50 free there so that the two do not
  // overlap.
  BottomBand(44, 4).ApplyTo(Kit::LabelOf(button).GetNode());
  Kit::Icon(Kit::FaceOf(button), icon, Fill({0, 6, 0, 50}));
  return button;
}

/// A wide button with its name at the left, which leaves its right end for the setting's value.
Button& SettingButton(Node& window, std::string name, float x) {
  Button& button = Kit::TextButton(window, std::move(name), At(Anchor::Bottom, {x, 34}, {336, 84}), Palette::Sand, 26);
  // The 104 kept free at the right holds the value's box, which is 88 wide and set in by 14, so it
  // needs 102.
  Fill({16, 4, 104, 4}).ApplyTo(Kit::LabelOf(button).GetNode());
  return button;
}

}  // namespace

// The label warns that OK replays the song from its beginning, which is what the menu does when it
// receives true.
void PauseSetting::BuildButtons() {
  Kit::Label(*this, "ＯＫを押すと、曲のはじめからやりなおします", BottomBand(36, 128, 30), Type::Body(24));
  Node& row = Kit::Row(*this, BottomBand(Kit::DialogButtonSize.y, 30), 32);
  const Box box = At({}, Kit::DialogButtonSize);
  Kit::TextButton(row, DialogHandler::LabelCancel, box, Palette::Quiet).AddListener([this] { OnClickCancel(); });
  Kit::TextButton(row, DialogHandler::LabelOK, box).AddListener([this] { OnClickOK(); });
}

TimingSetting& TimingSetting::Build(Node& parent) {
  Node& window = Kit::Window(parent, "タイミング調整", SettingWindow).SetActive(false);
  auto& setting = window.Add<TimingSetting>();
  Kit::Label(window, "音符が早く感じるときは＋、遅く感じるときは−", TopBand(40, 60, 30), Type::Body(26));
  Text& value = Kit::Label(Kit::Chip(window, At({0, 36}, {230, 108})), "", Fill(), Type::Strong(64));
  // The text follows the property, so Open and Step only set the value and never touch the label.
  setting._timing.Subscribe(value, [&value](int steps) { value.SetText(MelodyPlayUtility::TimingText(steps)); });
  for (const int steps : {-1, 1}) {
    // The sign of the step also places the button: -1 gives x = -190 with the minus icon, 1 gives
    // x = 190 with the plus icon.
    const Box box = At({190.f * static_cast<float>(steps), 36}, {104, 104});
    Kit::IconButton(window, steps < 0 ? "Down" : "Up", steps < 0 ? "minus" : "plus", box, Palette::Teal)
        .GetNode()
        .Add<KeepPressTrigger>(RepeatFrames)
        .OnKeepPressAsObservable()
        .Subscribe(setting, [&setting, steps] { setting.Step(steps); });
  }
  setting.BuildButtons();
  return setting;
}

PerformanceSetting& PerformanceSetting::Build(Node& parent) {
  Node& window = Kit::Window(parent, "演出の量", SettingWindow).SetActive(false);
  auto& setting = window.Add<PerformanceSetting>();
  Kit::Label(window, "演出をへらすと、動きが軽くなります", TopBand(40, 60, 30), Type::Body(26));
  Node& row = Kit::Row(window, At({0, 36}, {660, 132}), 18);
  // The group lets one tab be on at a time, so choosing a tab switches the former one off.
  row.Add<ToggleGroup>();
  for (int level = 0; level < std::ssize(LevelNames); ++level) {
    Toggle& tab = Kit::Tab(row, LevelNames[level], At({}, {200, 132}));
    BottomBand(40, 10).ApplyTo(Kit::LabelOf(tab).GetNode());
    Kit::Picture(Kit::FaceOf(tab), fmt::format("Play/lane/level_{}", level), At(Anchor::Top, {0, -14}, {}));
    tab.OnValueChanged().Subscribe(setting, [&setting, level](bool isOn) {
      // The tab that goes off reports as well. Without this test its level could overwrite the one
      // just chosen.
      if (isOn) setting.Choose(level);
    });
    // Added in level order, since Open looks up the button by its level.
    setting._levelButtons.emplace_back(tab);
  }
  setting.BuildButtons();
  return setting;
}

MelodyPlayPause& MelodyPlayPause::Build(Node& scene, Node& canvas, MelodyPlayFade& fade) {
  Node& menu = Kit::SceneCanvas(scene, "Pause");
  menu.Get<Canvas>()->SetSorting({PlayLayer::Pause});
  auto& pause = menu.Add<MelodyPlayPause>();
  pause._fade = fade;
  // Half the width is taken off so that the button ends at the layout's right edge: in a layout
  // 1000 wide its centre is at 454 and it spans 408 to 500.
  pause._pause =
      Kit::Group(canvas, "PauseButton", At(Anchor::Top, {PlayLayout::Current().size.x / 2 - 46, 0}, {92, 88}));
  // The face is drawn as a sprite, and the group around it serves as the area that
  // IsClickPauseButton tests touches against.
  PlayArt::Add(pause._pause->AddChild("Face"), "pause", {}, {PlayLayer::UI});

  // Dim enough for the menu, yet the notes can be read during the count-down.
  Node& panel = Kit::Flat(menu, Fill(), Palette::Night.WithAlpha(0.55f)).GetNode().SetActive(false);
  pause._pausePanel = panel;
  // The group sits on the panel, above the menu and both setting windows, so FadeClose can block
  // all their buttons at once.
  pause._buttons = panel.Add<CanvasGroup>();

  Node& window = Kit::Window(panel, "ひとやすみ", At({0, -10}, {780, 450})).SetActive(false);
  pause._window = window;
  pause._title = Kit::Label(window, "", TopBand(56, 56, 40), Type::Strong(34));
  Node& row = Kit::Row(window, At({0, 10}, {720, 170}), 22);
  pause._endButton = BigButton(row, "やめる", "back", Palette::Quiet);
  pause._restartButton = BigButton(row, "やりなおす", "refresh", Palette::Teal);
  pause._playButton = BigButton(row, "つづける", "drum", Palette::Amber);

  // The two buttons mirror each other: 336 wide and centred at -181 and 181, they leave a gap of
  // 26 in the middle.
  pause._timingButton = SettingButton(window, "タイミング調整", -181);
  const Box value = At(Anchor::Right, {-14, 0}, {88, 52});
  pause._timingText =
      Kit::Label(Kit::Plate(Kit::FaceOf(*pause._timingButton), value, Color::White()), "", Fill(), Type::Strong(28));
  pause._performanceButton = SettingButton(window, "演出の量", 181);
  pause._performanceIcon = Kit::Picture(Kit::FaceOf(*pause._performanceButton), "Play/lane/level_0", value);
  // SetTitle indexes this list by level, so it needs one icon for each entry of LevelNames.
  pause._performanceIconImages = PlayArt::Series("level", 3);
  pause._timingSetting = TimingSetting::Build(panel);
  pause._performanceSetting = PerformanceSetting::Build(panel);

  // CountDown plays the numbers in the order they are added here. They hang on the panel because
  // the window is already hidden while they show, and each has its own group so that it can fade
  // alone.
  for (const char* number : {"3", "2", "1"}) {
    Image& lantern = Kit::Picture(panel, "Play/lane/count", At({0, -130}, {}));
    Kit::Label(lantern, number, Fill(), Type::Outlined(110));
    pause._counts.emplace_back(lantern.GetNode().SetActive(false).Add<CanvasGroup>());
  }
  return pause;
}

}  // namespace KELMO_APP::Scene::MelodyPlay::Pause
