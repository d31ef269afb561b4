/*
 * Builds the plate of event points and the difficulty chooser, and holds the look of each
 * difficulty. The chooser is a hidden window with a backdrop and a panel; picture, buttons and
 * close button all go into the panel's contents, so they fade together. BuildSurface must run
 * before Contents is used, because it creates the canvas group that Contents reads. Button
 * handlers lead back to the chooser, which drops them while the panel animates.
 */
#include "common/event/event_difficulty_select.h"
#include "common/event/event_points.h"
#include "common/event/kelmo_event_common_constant.h"
#include "framework/input/back_key.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::KelmoEventCore {

EventPointDisplay& EventPointDisplay::Build(Node& node) {
  auto& display = node.Add<EventPointDisplay>();
  Image& plate = Kit::Chip(node, Fill(), Palette::Indigo);
  Kit::Icon(plate, "coin", At(Anchor::Left, {8, 0}, {46, 46}), Palette::Gold);
  // The insets keep the number between its neighbours: the icon ends at 54 on the left, and "pt"
  // takes up the last 46 units on the right.
  display._pointText = Kit::Label(plate, "", Fill({58, 6, 50, 6}), Type::Right(Type::Strong(34, Palette::Gold)));
  Kit::Label(plate, "pt", At(Anchor::Right, {-12, -4}, {34, 34}), Type::Strong(24, Palette::Cream));
  return display;
}

}  // namespace KELMO_APP::Scene::KelmoEventCore

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {
namespace {

struct DifficultyLook {
  Color color;
  const char* picture;
  const char* caption;
};

constexpr std::array DifficultyLooks{DifficultyLook{Palette::Blossom, "Event/parts/sweet", "はじめての人に"},
                                     DifficultyLook{Palette::Amber, "Event/parts/hot", "うで自慢の人に"}};

// Brings any index into the table: -1 becomes 0 and 2 becomes 1. The explicit int is needed
// because size() is unsigned and std::clamp wants one common type.
std::size_t Bounded(int index) { return std::clamp<int>(index, 0, DifficultyLooks.size() - 1); }

Button& DifficultyButton(Node& row, int index) {
  const DifficultyLook& look = DifficultyLooks.at(index);
  const char* title = KelmoEventCommonConstant::DifficultyTitles.at(index);
  Button& button = Kit::Dress(Kit::Group(row, title, At({}, {356, 150})), look.color);
  Node& face = Kit::FaceOf(button);
  Kit::Label(face, title, At({50, 20}, {200, 76}), Type::Outlined(60, Color::White()));
  Kit::Label(face, look.caption, At({50, -40}, {210, 36}), Type::Strong(26));
  Kit::Picture(face, look.picture, At(Anchor::Left, {8, 0}, {104, 104}));
  return button;
}

}  // namespace

Color EventDifficultyColor(int index) { return DifficultyLooks[Bounded(index)].color; }

// The scale sits on the outer node and the panel on its child, so the animation can work in
// unscaled units: a height of 690 shows as about 566.
Node& Details::ContentsPanelBase::Stand(Node& window) {
  return Kit::Group(window, "Stand", At({}, {})).SetScale(0.82f).AddChild("Panel");
}

void Details::ContentsPanelBase::BuildSurface() {
  _panel = Kit::Panel(GetNode(), Fill());
  // The contents get a canvas group of their own beside the surface, so fading them leaves the
  // window itself visible.
  _canvasGroup = Kit::Group(GetNode(), "Contents").Add<CanvasGroup>();
}

void Details::ContentsPanelBase::SetPanelColor(bool isActive) {
  _panel->SetColor(isActive ? Palette::Cream : Color::Hex(0xC4C0CC));
}

// The DaysLeft positions are left out, since this panel moves only its title.
PanelAnimationAttribute DifficultySelectPanel::SelectPanelAnimation() const {
  return {.Start = {{0, 0}, {130, 525}},
          .End = {{0, -5}, {800, 690}},
          .AnimationTime = AnimationTime,
          .TitleStartPosition = {0, 20},
          .TitleEndPosition = {278, 80}};
}

DifficultySelectPanel& DifficultySelectPanel::Build(Node& window) {
  auto& panel = Stand(window).Add<DifficultySelectPanel>();
  panel.BuildSurface();
  // The title glides along a rail that ends between the picture and the buttons.
  Node& rail = Kit::Group(panel.Contents(), "Rail", At(Vec2{0, -132} - Vec2{278, 80}, {}));
  // The rail lies at (0, -132) - (278, 80) = (-278, -212). The title's end position of (278, 80)
  // on it therefore lands at (0, -132). If TitleEndPosition changes, the rail's offset has to
  // change with it.
  panel._title = Kit::Label(rail, "むずかしさをえらんでね", At({}, {700, 48}), Type::Strong(36)).GetNode();
  return panel;
}

EventDifficultySelect& EventDifficultySelect::Build(Node& node) {
  auto& chooser = node.Add<EventDifficultySelect>();
  Node& window = Kit::Group(node, "DifficultySelect").SetActive(false);
  chooser._difficultySelect = window;
  Kit::Blackout(window);
  chooser._panel = DifficultySelectPanel::Build(window);

  Node& contents = chooser._panel->Contents();
  Image& frame = Kit::Plate(contents, At(Anchor::Top, {0, -28}, {736, 414}), Palette::Indigo);
  Kit::Pattern(frame, "waves", Fill(Insets::All(8)), Palette::Dusk);
  chooser._background = Kit::Group(frame, "Picture", Fill(Insets::All(-4))).Add<Image>().SetPreserveAspect(true);

  Node& row = Kit::Row(contents, BottomBand(150, 28), 24);
  // Each index needs both a look and a title, or at() in DifficultyButton throws, so a further
  // difficulty means extending both tables.
  for (int index = 0; index < KelmoEventCommonConstant::DeffaultDifficultyNum; ++index) {
    Button& button = DifficultyButton(row, index).AddListener([&chooser, index] { chooser.OnClickDifficulty(index); });
    chooser._difficultyButtons.emplace_back(button);
  }

  Button& close = Kit::CloseButton(contents).AddListener([&chooser] { chooser.OnClickClose(); });
  // The back key targets the close button, so it passes through OnClickClose and its check for a
  // running animation.
  close.GetNode().SetScale(1.15f).Add<BackKeySubscriber>(
      BackKeySubscriber::Options{.target = close, .isOnceClick = false});
  return chooser;
}

void EventDifficultySelect::AddOpenButton(Kit::Parent parent, Box box) {
  _openButton = Kit::MenuButton(parent, "", "flag", box);
  _openButton->GetNode().SetName("Difficulty");
  _openButton->OnClick().Subscribe(*this, [this] {
    SoundPlayer::PlayOK();
    OpenDifficultySelectPanel();
  });
}

void EventDifficultySelect::SetDifficulty(int index) {
  // The open button is optional: without AddOpenButton there is nothing to relabel.
  if (!_openButton) return;
  // Bounded clamps to the length of DifficultyLooks, so DifficultyTitles must have at least as
  // many entries.
  Kit::LabelOf(*_openButton).SetText(KelmoEventCommonConstant::DifficultyTitles[Bounded(index)]);
  Kit::Recolor(*_openButton, EventDifficultyColor(index));
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
