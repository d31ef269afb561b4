/*
 * Builds the node trees of the pop-up card: the song face, the random-pick face, the course
 * buttons and the window that holds them. Each static Build adds its component to the given node
 * and keeps references to the parts that change later; whatever depends on the song stays blank
 * until one is set. The SetPanelAnimation methods express the geometry as a function of openness,
 * from the list row's size at 0 to the full card at 1. BuildCard connects the song face and its
 * courses to the card's handlers.
 */
#include "common/difficulty/difficulty_art.h"
#include "framework/style/kit.h"
#include "select/popup/contents_panel.h"
#include "select/popup/melody_difficulty_panel.h"
#include "select/popup/melody_difficulty_selection_panel.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {
namespace {

using Card = MelodyDifficultySelectionPanel;

// Indexed by the value of MelodyDifficulty, so the order has to match the enum; `at` throws past
// the fifth name.
constexpr std::array CourseNames{"Easy", "Normal", "Hard", "Mania", "Max"};
constexpr Vec2 CourseSize{136, 116};
constexpr Vec2 TitleEndPosition{0, 65};
/// Clear of the NEW badge in the corner.
constexpr Box MaxToggleBox = At(Anchor::TopRight, {-70, -14}, {112, 64});
/// The titles are centred between the marks on the left and the Max toggle, whose edge is the nearer, and keep this
/// far from it with their outline; a longer title shrinks.
constexpr float TitleMargin = 14;
// Half the open width is 385; taking off 70 for the toggle's offset, 112 for its width and 14 of
// margin leaves 189 on each side of the centre, so the title gets 378.
constexpr float TitleWidth =
    2 * (Card::OpenSize.x / 2 + MaxToggleBox.position.x - MaxToggleBox.sizeDelta.x - TitleMargin);
/// How much lower the title ends for a song without a sub-title.
constexpr float NoSubTitleDrop = 10;
constexpr Vec2 DaysLeftStartPosition{-378, 0};
constexpr Vec2 DaysLeftEndPosition{-378, 0};
constexpr Vec2 NewStartPosition{310, 12};
constexpr Vec2 NewEndPosition{353, 80};

void Blink(Graphic& graphic) { FadeTo(graphic, 0, 1).SetEase(Ease::InCubic).SetLoops(Tween::Forever, LoopType::Yoyo); }

/// The card's coloured body, in the gold frame of the centre row. It takes touches, so that a drag on it turns the
/// list.
Image& AddBody(Node& node, Color color) {
  Kit::Chip(node, Fill(Insets::Sides(-8, -7)), Palette::Gold);
  Image& body = Kit::Chip(node, Fill(), color);
  body.SetRaycastTarget(true);
  Kit::Pattern(body, "hemp", Fill(Insets::All(8)), Color::White().WithAlpha(0.22f));
  return body;
}

// Returns the node so that the song face can switch the look by genre; the random face drops the
// result and keeps it on.
Node& AddRecommendLook(Image& body) {
  Node& look = Kit::Group(body, "Recommend");
  look.Add<Image>(FilterItemPanelBase::RecommendImage()).SetSliced(FilterItemPanelBase::RecommendImageBorder);
  return look;
}

DifficultyStar AddStars(Node& face) {
  DifficultyStar level;
  Image& track = Kit::Plate(face, BottomBand(18, 3, -2), Palette::Indigo);
  for (int i = 0; i < std::ssize(level.stars); ++i) {
    // Ten stars at a step of 12 centre on the track: i = 0 gives -54 and i = 9 gives 54. At 17
    // wide, neighbours overlap by 5.
    Node& star = Kit::Group(track, "Star", At({(i - 4.5f) * 12, 0}, {17, 17}));
    level.stars.at(i) = star.Add<Image>(DifficultyArt::Star());
    level.stars.at(i)->SetColor(Palette::Gold);
  }
  level.starCount = Kit::Label(face, "", At({3, -5}, {40, 44}), Type::Strong(36));
  return level;
}

}  // namespace

// The selection frame is added before the button and sticks out by 6 around the slot. The blinking
// white plate is a child of the gold one, so SetSelected hides both through one node.
MelodyDifficultyPanel& MelodyDifficultyPanel::Build(Node& node, MelodyDifficulty difficulty, Action onClick) {
  auto& panel = node.Add<MelodyDifficultyPanel>();
  panel._difficulty = difficulty;
  Image& frame = Kit::Plate(node, Fill(Insets::All(-6)), Palette::Gold);
  Blink(Kit::Plate(frame, Fill(), Color::White()));
  panel._selectFrame = frame.GetNode();

  const std::string name = fmt::format("Course_{}", CourseNames.at(static_cast<std::size_t>(difficulty)));
  panel._button = Kit::Dress(Kit::Group(node, name), Color::White()).AddListener(std::move(onClick));
  Node& face = Kit::FaceOf(*panel._button);

  Image& band = Kit::Plate(face, TopBand(30, 2, -3), DifficultyArt::Accent(difficulty));
  TextStyle nameStyle = Type::Outlined(22);
  nameStyle.outlineColor = Color::White();
  DifficultyArt::ShowName(Kit::Label(band, "", Fill({4, 0, 4, 2}), nameStyle), difficulty);

  panel._difficultyStar = AddStars(face);
  Kit::Group(face, "Symbol", At({-40, -6}, {48, 48})).Add<Image>(DifficultyArt::Symbol(difficulty));
  panel._branch = Kit::Group(face, "Branch", At(Anchor::TopRight, {13, 14}, {28, 28}));
  panel._branch->Add<Image>(DifficultyArt::Branch());
  // Both pictures share one box: the no-clear sprite lies underneath for good, and SetMelody turns
  // the earned crown on over it, or off to let the empty place show.
  const Box crown = At({44, -6}, {40, 40});
  Kit::Group(face, "CrownPlace", crown).Add<Image>(DifficultyArt::CrownSprite(Crown::NoClear));
  panel._crown = Kit::Group(face, "Crown", crown).Add<Image>();
  return panel;
}

void ContentsPanel::SetPanelAnimation(float openness) {
  GetNode().SetSizeDelta(Lerp(Card::ClosedSize, Card::OpenSize, openness));
}

// What hangs under Controls fades with the canvas group. The body, title, days-left badge and NEW
// badge sit directly on the node, so they stay visible at row size and can travel to their places
// on the open card.
DifficultySelectionContentsPanel& DifficultySelectionContentsPanel::Build(Node& node) {
  auto& contents = node.Add<DifficultySelectionContentsPanel>();
  contents._panel = AddBody(node, Color::White());
  contents._recommendImage = AddRecommendLook(*contents._panel);

  Node& controls = Kit::Group(node, "Controls", At({}, Card::OpenSize));
  contents._canvasGroup = controls.Add<CanvasGroup>();
  // Under the title, which stands higher for it.
  contents._subTitle = Kit::Label(controls, "", At({0, 34}, {TitleWidth, 24}), Type::Outlined(20));
  Node& title = Kit::Group(node, "Title", At({}, {TitleWidth, 48}));
  contents._melodyTitle = title;
  contents._mainTitle = Kit::Label(title, "", Fill(), Type::Outlined(38, Color::White()));

  Node& marks = Kit::Row(controls, At(Anchor::TopLeft, {16, -14}, {150, 64}), 6, Anchor::Left);
  contents._favoriteButton = Kit::IconButton(marks, "Favorite", "heart", At({}, {68, 64}), Palette::Cream);
  contents._favorite = Kit::FaceOf(*contents._favoriteButton).GetInChildren<Image>();
  contents._auditionButton = Kit::TextButton(marks, "試聴", At({}, {80, 64}), Palette::Cream, 24);

  contents._max = Kit::Dress(Kit::Group(controls, "ChangeMax", MaxToggleBox));
  Kit::Icon(Kit::FaceOf(*contents._max), "refresh", At({-26, 0}, {34, 34}));
  contents._maxIcon = Kit::Group(Kit::FaceOf(*contents._max), "Symbol", At({19, 0}, {46, 46})).Add<Image>();

  // A dark tray makes the buttons stand out on any category's colour.
  Kit::Plate(controls, BottomBand(CourseSize.y + 12, 5, 7), Palette::Night.WithAlpha(0.9f));
  // The courses leave room on the left for the days-left badge, which stays where it was on the row.
  const Vec2 rowSize{4 * CourseSize.x + 24, CourseSize.y};
  // Room for four courses, since ChangeMax hides either Mania or Max: 4 * 136 and three gaps of 8
  // make 568. Starting at 52 the row ends at 620, and the action holder begins at 770 - 12 - 130 =
  // 628.
  contents._difficultyPanel = Kit::Row(controls, At(Anchor::BottomLeft, {52, 11}, rowSize), 8, Anchor::Left);
  contents._actionHolder = Kit::Group(controls, "Action", At(Anchor::BottomRight, {-12, 11}, {130, CourseSize.y}));

  contents._daysLeftOwner = DaysLeftOwner::Build(Kit::Group(node, "DaysLeft", At({}, {})));
  contents._new = Kit::Picture(node, "Select/list/new", At({}, {})).GetNode();
  return contents;
}

// Returns the whole mark, so that one button can carry several and show one at a time. The icon
// swells to 1.1 and back without end; the label stays still.
Node& DifficultySelectionContentsPanel::AddActionMark(Button& button, std::string_view icon, std::string label) {
  Node& mark = Kit::Group(Kit::FaceOf(button), "Mark");
  Node& picture = Kit::Icon(mark, icon, At({0, 17}, {58, 58})).GetNode();
  ScaleTo(picture, 1.1f, 0.3f).SetLoops(Tween::Forever, LoopType::Yoyo);
  Kit::Label(mark, std::move(label), BottomBand(34, 4), Type::Outlined(26, Color::White()));
  return mark;
}

// Reads the sub-title's text, so SetStatus has to set that first. With a sub-title the title
// climbs to 65, without one to 55; at half openness that is 32.5 or 27.5.
void DifficultySelectionContentsPanel::SetPanelAnimation(float openness) {
  ContentsPanel::SetPanelAnimation(openness);
  const Vec2 drop{0, _subTitle->GetText().empty() ? NoSubTitleDrop : 0};
  _melodyTitle->SetPosition((TitleEndPosition - drop) * openness);
  _daysLeftOwner->GetNode().SetPosition(Lerp(DaysLeftStartPosition, DaysLeftEndPosition, openness));
  _new->SetPosition(Lerp(NewStartPosition, NewEndPosition, openness));
}

// The title hangs on the node and not under Controls, so it stays visible at row size while the
// button and dice are transparent.
RandomContentsPanel& RandomContentsPanel::Build(Node& node, Action onClickPick) {
  auto& contents = node.Add<RandomContentsPanel>();
  AddRecommendLook(AddBody(node, Color::White()));
  contents._mainTitle = Kit::Label(node, "", At({}, {600, 70}), Type::Outlined(46, Color::White()));

  Node& controls = Kit::Group(node, "Controls", At({}, Card::OpenSize));
  contents._canvasGroup = controls.Add<CanvasGroup>();
  Kit::MenuButton(controls, "おまかせ！", "dice", At({0, -46}, {280, 88}), Palette::Cream)
      .AddListener(std::move(onClickPick));
  // The two dice mirror each other: the left one starts at -14 and turns by 28 to 14, the right
  // one goes from 14 to -14, and the yoyo swings them back.
  for (const float side : {-1.f, 1.f}) {
    Node& die = Kit::Icon(controls, "dice", At({side * 270, -30}, {104, 104})).GetNode().SetRotation(side * 14);
    RotateBy(die, -side * 28, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  return contents;
}

void RandomContentsPanel::SetPanelAnimation(float openness) {
  ContentsPanel::SetPanelAnimation(openness);
  _mainTitle->SetFontSize(std::round(Lerp(46, 54, openness))).GetNode().SetY(50 * openness);
}

// Has to run before the card is used, since IsActive, CanShow and the click handlers go through
// the references set here. The window starts inactive, which is what IsActive reads as closed.
void MelodyDifficultySelectionPanel::BuildCard(FilterPanelsScrollerBase& scroller,
                                               AuditionMelodyDownloadExecutorBase& auditions) {
  _scroller = scroller;
  _auditions = auditions;
  _window = Kit::Group(GetNode(), "Window").SetActive(false);
  WatchList();

  // Behind everything else on the screen, so that it gets only the taps that nothing else wants.
  Node& closeArea = Kit::Group(*_window, "CloseArea", At({}, {4000, 3000}));
  closeArea.Add<Canvas>(Sorting{Layer::Background, 1});
  closeArea.Add<Button>().AddListener([this] { CloseArea(); });

  auto& contents = DifficultySelectionContentsPanel::Build(Kit::Group(*_window, "Song", At({}, ClosedSize)));
  _difficultySelectionPanel = contents;
  contents.AuditionButton().AddListener([this] { OnClickAuditionMelody(); });
  contents.MaxButton().AddListener([this] { OnClickChangeMax(); });
  // A panel's index equals its MelodyDifficulty, which ChangeMax relies on. Each handler holds its
  // own copy of `difficulty` and calls the virtual OnClickDifficulty, so a derived screen decides
  // what a press does.
  for (int i = 0; i < MelodyDifficultyCount; ++i) {
    const auto difficulty = MelodyDifficulty(i);
    Node& slot = Kit::Group(contents.CourseHolder(), "Course", At({}, CourseSize));
    _difficultyPanels.at(i) =
        MelodyDifficultyPanel::Build(slot, difficulty, [=, this] { OnClickDifficulty(difficulty); });
  }
}

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels
