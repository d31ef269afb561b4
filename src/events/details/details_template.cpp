/*
 * Lays out the stage detail window: a panel that opens by animation, rows for the clear targets,
 * the point reward, and buttons to skip or play. The parts are created once and empty; ShowCourse,
 * ArrangeTargets and the code that opens the window fill, resize or hide them for the stage at
 * hand. The sound player passed to Build is handed on to the play button as well.
 */
#include "common/difficulty/difficulty_art.h"
#include "content/song/kelmo_core_common_constant.h"
#include "events/details/event_melody_details_panel.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details {
namespace {

// The number of star images built in advance; a higher level still shows ten.
constexpr int MostStars = 10;

}  // namespace

// The panel grows from a tall or a wide strip, the same size turned by a quarter, to one common
// end size. _isVertical must be set before this is asked for.
PanelAnimationAttribute DetailsContentsPanel::SelectPanelAnimation() const {
  return {.Start = {{0, 0}, _isVertical ? Vec2{130, 525} : Vec2{525, 130}},
          .End = {{0, -5}, {1010, 710}},
          .AnimationTime = AnimationTime,
          .TitleStartPosition = {0, 20},
          .TitleEndPosition = {381, 96},
          .DaysLeftStartPosition = {0, -210},
          .DaysLeftEndPosition = {381, -180}};
}

DetailsContentsPanel& DetailsContentsPanel::Build(Node& window) {
  auto& panel = Stand(window).Add<DetailsContentsPanel>();
  panel.BuildSurface();
  // A group without a size of its own: moving it carries the picture along, offset included.
  panel._melodyTitle = Kit::Group(panel.Contents(), "Guide", At({}, {}));
  Kit::Picture(*panel._melodyTitle, "Event/parts/guide", At({-20, -60}, {280, 250}));
  panel._daysLeftOwner = DaysLeftOwner::Build(panel.Contents().AddChild("DaysLeft"));
  return panel;
}

MelodyDifficultyPanel& MelodyDifficultyPanel::Build(Node& node, Sound::EventSoundPlayer& soundPlayer) {
  auto& panel = node.Add<MelodyDifficultyPanel>();
  panel._soundPlayer = soundPlayer;
  Node& face = Kit::FaceOf(Kit::Dress(node).AddListener([&panel] { panel.OnClick(); }));
  Kit::Label(face, "スタート！", At(Anchor::Right, {-6, 0}, {240, 90}), Type::Outlined(44, Color::White()));

  Image& course = Kit::Plate(face, At(Anchor::Left, {6, 0}, {340, 112}), Palette::Cream);
  panel._difficultySymbol = Kit::Group(course, "Symbol", At(Anchor::Left, {8, 0}, {88, 88})).Add<Image>();
  panel._difficultyLabel =
      Kit::Label(course, "", At(Anchor::TopLeft, {104, -10}, {226, 52}), Type::Left(Type::Strong(38)));
  panel._difficultyStar = Kit::Row(course, At(Anchor::BottomLeft, {102, 16}, {230, 26}), -3, Anchor::Left);
  for (int star = 0; star < MostStars; ++star) {
    Kit::Group(*panel._difficultyStar, "Star", At({}, {26, 26}))
        .Add<Image>(DifficultyArt::Star())
        .SetColor(Palette::Coral);
  }
  // Lies over nearly the same spot as the stars, which is why ShowBranch shows one and hides the
  // other.
  panel._branch = Kit::Label(course, "譜面分岐あり", At(Anchor::BottomLeft, {104, 12}, {226, 34}),
                             Type::Left(Type::Strong(26, Palette::Crimson)))
                      .GetNode();
  panel._crown = Kit::Group(course, "Crown", At(Anchor::TopRight, {12, 14}, {60, 60})).SetRotation(-14);
  panel._crown->Add<Image>(DifficultyArt::CrownSprite(Crown::FullCombo));
  return panel;
}

void MelodyDifficultyPanel::ShowCourse(MelodyDifficulty difficulty, int level) {
  _difficultySymbol->SetSprite(DifficultyArt::Symbol(difficulty));
  _difficultyLabel->SetText(KelmoCoreCommonConstant::DifficultyName.at(static_cast<std::size_t>(difficulty)));
  // Level 7 turns on stars 0 to 6 and turns off 7 to 9; level 0 leaves none.
  for (int star = 0; star < MostStars; ++star) _difficultyStar->Child(star).SetActive(star < level);
}

EventMelodyDetailsPanel& EventMelodyDetailsPanel::Build(Node& node, Sound::EventSoundPlayer& soundPlayer) {
  auto& details = node.Add<EventMelodyDetailsPanel>();
  details._soundPlayer = soundPlayer;
  Node& window = Kit::Group(node, "Window").SetActive(false);
  details._window = window;
  const auto close = [&details] { details.OnClickCloseArea(); };
  // The backdrop is a button too, so a tap on it closes the window just as the cross does.
  Kit::Blackout(window).GetNode().Add<Button>().AddListener(close);
  details._contentsPanel = DetailsContentsPanel::Build(window);

  Node& contents = details._contentsPanel->Contents();
  Image& targets = Kit::Plate(contents, At(Anchor::TopLeft, {40, -60}, {700, 320}));
  Node& rows = Kit::Column(targets, Fill({16, 52, 16, 10}), 4, Anchor::Center);
  Kit::Label(targets, "クリア条件", TopBand(44, 6), Type::Strong(30, Palette::Crimson));
  for (ClearTarget& row : details._clearTargets) {
    Image& chip = Kit::Chip(rows, At({}, {664, 54}));
    // The insets split the 664 wide chip: the label spans 24 to 324 and the value 330 to 640, so
    // they don't overlap.
    row = {chip.GetNode(), Kit::Label(chip, "", Fill({24, 4, 340, 4}), Type::Left(Type::Strong(38))),
           Kit::Label(chip, "", Fill({330, 4, 24, 4}), Type::Right(Type::Strong(40, Palette::Crimson)))};
  }

  Image& reward = Kit::Chip(contents, At(Anchor::TopLeft, {40, -418}, {930, 66}), Palette::Indigo);
  Kit::Icon(reward, "coin", At(Anchor::Left, {16, 0}, {48, 48}), Palette::Gold);
  Kit::Label(reward, "クリア時獲得ポイント", Fill({76, 4, 420, 4}), Type::Left(Type::Strong(32, Palette::Cream)));
  details._getPoint = Kit::Label(reward, "", Fill({520, 4, 28, 4}), Type::Right(Type::Strong(40, Palette::Gold)));

  Node& buttons = Kit::Row(contents, BottomBand(148, 28), 20);
  details._skipButton = Kit::TextButton(buttons, "ポイントでクリア", At({}, {300, 148}), Palette::Teal, 32);
  details._skipButton->AddListener([&details] { details.OnClickSkip(); });
  details._difficultyPanel = MelodyDifficultyPanel::Build(Kit::Group(buttons, "Play", At({}, {610, 148})), soundPlayer);

  Button& cross = Kit::CloseButton(contents).AddListener(close);
  cross.GetNode().SetScale(1.15f).Add<BackKeySubscriber>(
      BackKeySubscriber::Options{.target = cross, .isOnceClick = false});
  return details;
}

void EventMelodyDetailsPanel::ArrangeTargets() {
  // Indexed by the number of targets, capped at the number of rows. Two targets give rows of 96,
  // which with the gap of 4 take 196 of the 258 left inside the plate; four give 54 each, 228 in
  // all.
  constexpr std::array heights{0.f, 130.f, 96.f, 72.f, 54.f};
  const float height = heights.at(std::min(_data->Targets.size(), _clearTargets.size()));
  for (const ClearTarget& row : _clearTargets) row._rowObject->SetHeight(height);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details
