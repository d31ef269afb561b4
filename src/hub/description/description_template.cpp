/*
 * Builds the screen that explains the game: a character with a speech chip beside two titled
 * menus, one for how to play and one for legal matters. Menu entries open a page of the shared
 * information window, a dialog or a web page. `MenuWindow` makes the frame and returns the column
 * inside it, and `AddPage` fills that column and returns the new button's node, so that the scene
 * can keep hold of particular entries.
 */
#include "common/header/scene_header_parts.h"
#include "common/web/web_view_dialog_handler.h"
#include "framework/sound/sound_player.h"
#include "hub/description/game_description_scene_material.h"

namespace KELMO_APP::Scene::GameDescriptionV6 {
namespace {

// The column is 370 high, the panel's 440 less insets of 48 and 22. Four pages of 80 with three
// gaps of 12 take 356, so a fifth does not fit at these sizes.
Node& MenuWindow(Node& parent, std::string title, float x, float width) {
  Node& window = Kit::Panel(parent, At({x, -52}, {width, 440})).GetNode();
  Kit::Ribbon(window, std::move(title), 270);
  return Kit::Column(window, Fill({20, 48, 20, 22}), 12, Anchor::Center);
}

Node& AddPage(Node& menu, const char* label, const char* icon, Color color, Action open) {
  Button& button = Kit::MenuButton(menu, label, icon, TopBand(80), color);
  return button.AddListener(SoundPlayer::PlayOK).AddListener(std::move(open)).GetNode();
}

}  // namespace

GameDescriptionV6SceneMaterial& GameDescriptionV6SceneMaterial::Build(Node& node) {
  auto& scene = node.Add<GameDescriptionV6SceneMaterial>();
  scene._background = BackgroundHandler::Build(node, BackgroundPossession::Type::Option);
  Node& canvas = Kit::SceneCanvas(node, "UI");
  SceneHeaderParts::Build(canvas, "ゲームの説明");
  Kit::BackButton(canvas).AddListener(OnClickClose);

  scene._performanceCharacterHandler =
      MenuCharacter::Build(Kit::Group(canvas, "Character", At({-416, -150}, MenuCharacter::Size)));
  Kit::Label(Kit::Chip(canvas, At({-416, 44}, {250, 104}), Palette::Cream), "なにが\n知りたい？", Fill(Insets::All(10)),
             Type::Strong(30));

  // Returns the click action for one page, with `type` copied into it. The window is looked up
  // through the scene at the click and not here, which is why the buttons can be made before
  // `_gameDescriptionWindow` is assigned further down.
  const auto show = [&scene](InformationWindowType type) {
    return [&scene, type] { scene._gameDescriptionWindow->Show(type); };
  };
  Node& help = MenuWindow(canvas, "あそびかた", -82, 356);
  AddPage(help, "チュートリアル", "book", Palette::Amber, show(InformationWindowType::Tutorial));
  AddPage(help, "演奏のしかた", "drum", Palette::Amber, show(InformationWindowType::MelodyPlay));
  Node& stamps = AddPage(help, "スタンプについて", "stamp", Palette::Amber, show(InformationWindowType::Stamp));

  // With x as the centre, the first menu spans -260 to 96 and this one 112 to 548, a gap of 16;
  // widening either means moving the other.
  Node& legal = MenuWindow(canvas, "きまりごと", 330, 436);
  AddPage(legal, "利用規約", "document", Palette::Teal, TermsOfServiceDialog);
  Node& dealing =
      AddPage(legal, "特定商取引法の表示", "info", Palette::Teal, WebViewDialogHandler::ShowSpecialCommercialLawDialog);
  Node& options =
      AddPage(legal, "プライバシーオプション", "lock", Palette::Teal, [&scene] { scene.PrivacyOptionWindowOpen(); });
  scene._privacyPolicyButton = AddPage(legal, "プライバシーポリシー", "link", Palette::Teal, PrivacyPolicyOpen);
  scene._endDescriptions = {stamps, dealing, options};

  scene._gameDescriptionWindow = InformationWindow::Build(canvas.AddChild("Information"), true);
  scene._consentConfirmationWindow = ConsentConfirmationWindow::Build(node);
  return scene;
}

}  // namespace KELMO_APP::Scene::GameDescriptionV6
