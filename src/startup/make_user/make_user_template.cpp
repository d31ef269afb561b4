/*
 * Lays out the name entry scene and wires its widgets to their handlers. Keys feed
 * NamePanelHandler, which writes into the slot labels; the decide button calls SetUserName; the
 * tutorial window is built hidden and waits for Show. Each builder adds its component first and
 * then stores the parts in it as they are made, since the listeners capture that component by
 * reference.
 */
#include "common/header/scene_header_parts.h"
#include "engine/core/utf8.h"
#include "framework/list/flick.h"
#include "framework/sound/sound_player.h"
#include "startup/make_user/make_user_scene_material.h"
#include "startup/scenery/festival_scenery.h"

namespace KELMO_APP::Scene::MakeUser {
namespace {

constexpr int NameLength = 6;
// 17 columns of 64 make 1088 and 5 rows of 66 make 330, which fit the 1124 by 362 board.
constexpr Vec2 KeySize{64, 66};
constexpr int KeyColumns = 17;
constexpr int KeyRows = 5;

struct KeyPage {
  const char* title;
  std::array<std::string_view, KeyRows> rows;
};

// A wide blank leaves a gap. The name is sent as it stands, so no key may hold "&", "=", "+" or "%".
constexpr std::array KeyPages{KeyPage{"ひらがな",
                                      {"あかさたなはまやらわがざだばぱぁゃ", "いきしちにひみ　りをぎじぢびぴぃゅ",
                                       "うくすつぬふむゆるんぐずづぶぷぅょ", "えけせてねへめ　れーげぜでべぺぇっ",
                                       "おこそとのほもよろ～ごぞどぼぽぉゎ"}},
                              KeyPage{"カタカナ",
                                      {"アカサタナハマヤラワガザダバパァャ", "イキシチニヒミ　リヲギジヂビピィュ",
                                       "ウクスツヌフムユルングズヅブプゥョ", "エケセテネヘメ　レーゲゼデベペェッ",
                                       "オコソトノホモヨロ～ゴゾドボポォヴ"}},
                              KeyPage{"英数・記号",
                                      {"ABCDEFGHIJKLM　789", "NOPQRSTUVWXYZ　456", "abcdefghijklm　123",
                                       "nopqrstuvwxyz　　0　", "！？・♪☆★○●◇◆□△♡"}}};

Node& AddKeys(Node& board, const KeyPage& page, NamePanelHandler& panel) {
  Node& keys = Kit::Group(board, "Keys");
  for (int row = 0; row < KeyRows; ++row) {
    // Kana take three bytes each in UTF-8, so the row is split into characters before it is
    // counted in columns.
    const auto characters = SplitCharacters(page.rows[row]);
    for (int column = 0; column < std::ssize(characters); ++column) {
      const std::string_view character = characters[column];
      // The column still counts, so the keys after a blank keep their places.
      if (character == "　") continue;
      // Centres the grid on its parent: column 0 of row 0 lands at (-512, 132), and column 16 of
      // row 4 at (512, -132).
      const Vec2 position = Vec2{column - (KeyColumns - 1) / 2.f, (KeyRows - 1) / 2.f - row} * KeySize;
      // Integer division bands the keys in fives: columns 0 to 4 are cream, 5 to 9 sand, 10 to 14
      // cream again.
      Button& key = Kit::Dress(Kit::Group(keys, "Key", At(position, KeySize)),
                               column / 5 % 2 == 0 ? Palette::Cream : Palette::Sand);
      Kit::Label(Kit::FaceOf(key), std::string(character), Fill(), Type::Strong(32));
      // The listener holds a view, not a copy, so the text in KeyPages has to outlive the keys.
      key.AddListener([&panel, character] { panel.AddOneCharacter(character); });
    }
  }
  return keys;
}

void AddKeyboard(Node& parent, NamePanelHandler& panel) {
  Image& board = Kit::Panel(parent, At({0, -18}, {1124, 362}), Palette::Indigo);
  Node& tabs = Kit::Row(parent, At(Anchor::BottomLeft, {12, 4}, {660, 68}), 10, Anchor::Left);
  tabs.Add<ToggleGroup>();
  for (const KeyPage& page : KeyPages) {
    Node& keys = AddKeys(board.GetNode(), page, panel);
    Toggle& tab = Kit::Tab(tabs, page.title, At({}, {200, 68}));
    // Comparing addresses picks out the first page, the only one to start on.
    tab.SetOn(&page == &KeyPages.front());
    tab.Value().Subscribe(keys, [&keys](bool on) { keys.SetActive(on); });
    // A switch turns one tab off and another on; letting only true through gives one sound instead
    // of two.
    tab.OnValueChanged().Where(std::identity()).Subscribe(keys, SoundPlayer::PlaySelect);
  }
}

}  // namespace

NamePanelHandler& NamePanelHandler::Build(Node& node) {
  auto& panel = node.Add<NamePanelHandler>();
  // Six slots of 84 and five gaps of 8 come to 544, inside the row's 560; a longer NameLength
  // needs a wider row.
  Node& slots = Kit::Row(node, At(Anchor::Top, {0, -12}, {560, 84}), 8);
  for (int slot = 0; slot < NameLength; ++slot) {
    Image& frame = Kit::Chip(slots, At({}, {84, 84}));
    Kit::Plate(frame, BottomBand(5, 10, 16));
    // Slots are stored in the order they are added, which is the order the handler fills and reads
    // them in.
    panel._nicknames.emplace_back(Kit::Label(frame, "", Fill({.bottom = 6}), Type::Strong(52)));
  }
  Kit::Label(node, fmt::format("{}文字まで\nあとで変えられます", NameLength), At(Anchor::TopLeft, {16, -16}, {256, 76}),
             Type::Right(Type::Outlined(24)));
  Kit::MenuButton(node, "けす", "back", At(Anchor::Top, {384, -18}, {172, 74}), Palette::Quiet).AddListener([&panel] {
    panel.DeleteOneCharacter();
  });
  AddKeyboard(node, panel);
  return panel;
}

TutorialWindow& TutorialWindow::Build(Node& node) {
  auto& tutorial = node.SetActive(false).Add<TutorialWindow>();
  Kit::Blackout(node);
  tutorial._window = Kit::Window(node, "あそびかた", At({0, -12}, {928, 588}));
  // Stays hidden until Show has finished scaling the window up.
  Node& contents = Kit::Group(*tutorial._window, "Contents").SetActive(false);
  tutorial._contents = contents;

  const Box picture = At(Anchor::Top, {0, -46}, {880, 440});
  Node& view = Kit::Group(contents, "Cards", picture);
  // Clips the cards to the picture area, since the neighbours of the current one stay active
  // beside it.
  view.Add<RectMask>();
  Node& dots = Kit::Row(contents, BottomBand(28, 42), 16);
  std::vector<Ref<Node>> cards;
  for (int page = 0; page < MaxPage; ++page) {
    cards.emplace_back(Kit::Picture(view, fmt::format("Tutorial/page_{}", page), Fill()).GetNode());
    Image& dot = Kit::Picture(dots, "Kit/parts/disc", At({}, {28, 28}));
    Graphic& lit = Kit::Picture(dot, "Kit/parts/disc", Fill()).SetColor(Palette::Coral);
    // Markers are kept in page order because Slide looks them up by page number; page 0 starts
    // lit.
    tutorial._markers.emplace_back(lit.GetNode().SetActive(page == 0));
  }
  // The list is moved into the slider, so every card must be in it by now.
  tutorial._slider = view.Add<TutorialSlider>(std::move(cards));

  const auto slide = [&tutorial](int direction) { tutorial.Start(tutorial.Slide(direction)); };
  tutorial._flick = Kit::Group(contents, "Flick", picture);
  // The sign is turned round: a way of 1 asks for -1, the page before.
  tutorial._flick->Add<UI::Flick::Flick>().FlickObservable().Subscribe(tutorial, [slide](int way) { slide(-way); });
  tutorial._leftButton = Kit::IconButton(contents, "Prev", "left", At({-512, 28}, {84, 132}))
                             .AddListener([slide] { slide(-1); })
                             .GetNode();
  tutorial._rightButton =
      Kit::IconButton(contents, "Next", "right", At({512, 28}, {84, 132})).AddListener([slide] { slide(1); }).GetNode();

  Button& close =
      Kit::TextButton(contents, "あそぶ！", At(Anchor::BottomRight, {-24, 20}, {260, 74}), Palette::Amber, 34);
  // A second tap soon after the first is dropped, or Close would run again while the window
  // shrinks and repeat the close action.
  close.OnClick().ThrottleFirst(1).Subscribe(tutorial, [&tutorial] { tutorial.Close(); });
  tutorial._closeButton = close.GetNode();
  return tutorial;
}

MakeUserSceneMaterial& MakeUserSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<MakeUserSceneMaterial>();
  Kit::Flat(FestivalScenery::Build(node), Fill(), Palette::Night.WithAlpha(0.5f));

  Node& canvas = Kit::SceneCanvas(node, "UI");
  SceneHeaderParts::Build(canvas, "なまえを入れてね", false);
  // Moved down by half the header's height, which centres the form in the space left below it.
  Node& entry = Kit::Group(canvas, "Name", At({0, -Kit::HeaderHeight / 2}, {1136, 552}));
  scene._namePanelHandler = NamePanelHandler::Build(entry);
  Kit::MenuButton(entry, "けってい", "check", At(Anchor::BottomRight, {-12, 4}, {240, 68})).AddListener([&scene] {
    scene.SetUserName();
  });
  scene._tutorialWindow = TutorialWindow::Build(Kit::Group(canvas, "Tutorial"));
  return scene;
}

}  // namespace KELMO_APP::Scene::MakeUser
