/*
 * Builds the title screen, the terms window and the take-over dialog: it creates the nodes, fills
 * the references that the components use and connects the buttons to their methods. The title
 * scene is built at once. The terms window is only registered under its resource path and made
 * when LoadAssetsAsync asks for it, and the take-over dialog is built when TakeOverInput shows it.
 * Listeners hold references to their components, so those have to live as long as the buttons.
 */
#include "framework/dialog/dialog_handler.h"
#include "startup/scenery/festival_scenery.h"
#include "startup/title/title_scene_material.h"

namespace KELMO_APP::Scene::Title {
namespace {

void AddLogo(Node& parent) {
  Node& logo = Kit::Picture(parent, "Title/logo", At({226, 62}, {608, 386})).GetNode();
  // Pops up from nothing after 0.3 seconds; OutBack overshoots the full size a little before it
  // settles.
  ScaleTo(logo.SetScale(0), 1, 0.5f).SetDelay(0.3f).SetEase(Ease::OutBack);
  // Floats between 62, where the picture is placed, and 72, two seconds each way.
  MoveYTo(logo, 72, 2).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void AddPrompt(Node& screen) {
  Node& prompt = Kit::Chip(screen, At({226, -178}, {440, 72}), Palette::Crimson).GetNode();
  Text& words = Kit::Label(prompt, "タップしてスタート", Fill({.bottom = 2}), Type::Outlined(36));
  // The CanvasGroup sits on the words alone, so the text blinks while the chip behind it stays
  // steady.
  prompt.Add<TitlePanelHandler>(words.GetNode().Add<CanvasGroup>(),
                                TitlePanelHandler::Blink{.alphaOn = 0.55f, .alphaOff = 1, .seconds = 0.5});
}

InputField& AddField(Node& body, std::string title, std::string hint, float y) {
  // The label needs the title before the next statement moves it into the field, so these two must
  // keep their order.
  Kit::Label(body, title, At(Anchor::Left, {0, y}, {230, 60}), Type::Right(Type::Strong(30)));
  return Kit::TextField(body, std::move(title), std::move(hint), At(Anchor::Right, {0, y}, {470, 72}))
      .SetCharacterLimit(20);
}

}  // namespace

TitleSceneMaterial& TitleSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<TitleSceneMaterial>();
  // Has to be registered before LoadAssetsAsync loads a template by this path.
  Resources::Register(TermsOfServiceWindow::ResourcePath, TermsOfServiceWindow::Build);
  Node& scenery = FestivalScenery::Build(node);
  FestivalScenery::AddDrummer(scenery, {-318, -112});
  AddLogo(scenery);

  Node& canvas = Kit::SceneCanvas(node, "UI");
  canvas.Add<BackKeySubscriber>(
      BackKeySubscriber::Options{.action = ApplicationQuitConfirmation::OnApplicationQuitConfirmation});
  // The button is the Screen group itself and not the prompt, so a tap beside the words counts
  // too.
  AddPrompt(Kit::Group(canvas, "Screen").Add<Button>().AddListener([&scene] { scene.OnClick(); }).GetNode());

  TextStyle version = Type::Left(Type::Outlined(24));
  // Without this the spacing tags that Materialize writes would appear as text.
  version.richText = true;
  scene._appliVersion = Kit::Label(canvas, "", At(Anchor::BottomLeft, {20, 12}, {240, 34}), version);

  // Two buttons share this corner and take each other's place: TakeOverInput hides its own once
  // AbsoluteTimer::IsEnd() holds, and Materialize shows the other one only then. A change to one
  // test needs the same change to the other.
  const Box corner = At(Anchor::BottomRight, {-18, 14}, {290, 66});
  Button& takeOver = Kit::MenuButton(canvas, "データ引き継ぎ", "refresh", corner, Palette::Quiet);
  scene._takeOverInput = takeOver.GetNode().Add<TakeOverInput>();
  takeOver.AddListener([&scene] { scene._takeOverInput->TakeOverInformationMessage(); });
  scene._newApplicationButton =
      Kit::MenuButton(canvas, "新しいアプリへ", "link", corner).AddListener(OnClickNewApplication).GetNode();

  // Stays empty until LoadAssetsAsync puts the terms window into it.
  scene._termsOfServicePanelParent = Kit::Group(canvas, "TermsParent");
  scene._consentConfirmationWindow = ConsentConfirmationWindow::Build(node);
  return scene;
}

TermsOfServiceWindow& TermsOfServiceWindow::Build(Node& node) {
  auto& terms = node.Stretch().SetActive(false).Add<TermsOfServiceWindow>();
  Kit::Blackout(node);
  terms._window = Kit::Window(node, "はじめに", At({0, -12}, {940, 540}));
  Node& contents = Kit::Group(*terms._window, "Contents").SetActive(false);
  terms._contents = contents;

  Kit::Label(contents, "ケルモへようこそ！\n利用規約とプライバシーポリシーを確認してください。", TopBand(84, 54, 40),
             Type::Body(30));
  Node& links = Kit::Group(contents, "Links", TopBand(160, 154));
  // Four links wrap into two rows of two. A row is 416 + 14 + 416 = 846 wide and fits the window's
  // 940.
  links.Add<LayoutGroup>(LayoutOptions{.spacing = 14, .wrapAfter = 2});
  const Box link = At({}, {416, 72});
  Kit::MenuButton(links, "利用規約", "document", link, Color::White()).AddListener(OnClickTerms);
  for (const auto& [label, path] :
       {std::pair{"プライバシーポリシー", "/privacy/?lang=jp"}, std::pair{"データの取り扱い", "/privacy/global_cnsnt"},
        std::pair{"広告について", "/privacy/kelmo-adjp"}}) {
    // Only the pointer is captured, which is enough because the paths are string literals.
    // OpenBrowser puts the site's address in front.
    Kit::MenuButton(links, label, "link", link, Color::White()).AddListener([path] { OpenBrowser(path); });
  }

  Image& agreement = Kit::Plate(contents, At(Anchor::Bottom, {0, 128}, {480, 76}));
  terms._startCheck = Kit::CheckBox(agreement, "利用規約に同意する", Fill({.left = 52}), Type::Strong(32));
  terms._startCheck->OnValueChanged().Subscribe(terms, [&terms](bool on) { terms.OnCheckChanged(on); });

  terms._startButton =
      Kit::TextButton(contents, "はじめる", At(Anchor::Bottom, {0, 28}, {340, 84}), Palette::Amber, 36);
  terms._startButton->AddListener([&terms] { terms.OnClickStart(); });
  // Lies on the button's own node, so CheckTermsOfService dims its face and its words together.
  terms._startButtonGroup = terms._startButton->GetNode().Add<CanvasGroup>();

  Button& close = Kit::CloseButton(contents).AddListener([&terms] { terms.Close(); });
  // The back key acts on the close button, so it withdraws the acceptance just as a tap on it
  // does.
  close.GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close});
  return terms;
}

TakeOverInputDialog& TakeOverInputDialog::Build(Node& node) {
  auto& dialog = node.Add<TakeOverInputDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  Kit::FitDialog(node, {720, 290});
  Kit::Ribbon(node, "データ引き継ぎ");
  Kit::Label(parts.body, "引き継ぎ元のケルモ番と引き継ぎコードを入力してください。\nこの端末のデータは上書きされます。",
             TopBand(76, 8), Type::Body(26));
  // The rows are 88 apart and the fields 72 high, which leaves 16 between them.
  dialog._number = AddField(parts.body, "ケルモ番", "半角の数字", 4);
  dialog._code = AddField(parts.body, "引き継ぎコード", "半角の大文字と数字", -84);

  const Box button = At({}, Kit::DialogButtonSize);
  dialog._okButton = Kit::TextButton(parts.buttons, DialogHandler::LabelOK, button, Palette::Amber, 36);
  dialog._cancelButton = Kit::TextButton(parts.buttons, DialogHandler::LabelCancel, button, Palette::Quiet, 36);
  // Clicks the button instead of closing the dialog directly, so the listeners that Initialize
  // adds, closing and the caller's cancel action, run for the back key too.
  dialog.SetBackKeyAction([&dialog] { dialog._cancelButton->Click(); });
  return dialog;
}

}  // namespace KELMO_APP::Scene::Title
