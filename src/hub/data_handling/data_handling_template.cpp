/*
 * Builds the data screen from a table in which a row holds a button's label, icon, note, colour
 * and the member function it runs. The loop turns the rows into buttons in table order, so an
 * operation is added or moved by editing the table. The scene component is created first, because
 * the listeners refer to it, and the download executor last.
 */
#include "common/header/scene_header_parts.h"
#include "framework/sound/sound_player.h"
#include "hub/data_handling/data_handling_scene_material.h"

namespace KELMO_APP::Scene::DataHandling {

DataHandlingSceneMaterial& DataHandlingSceneMaterial::Build(Node& node) {
  using Self = DataHandlingSceneMaterial;
  const struct {
    const char* label;
    const char* icon;
    const char* note;
    Color color;
    void (Self::*action)();
  } operations[] = {
      {"楽曲情報の更新", "refresh", "曲のリストをサーバから取り直します", Palette::Amber, &Self::MelodyDataClear},
      {"楽曲データの更新", "download", "配信曲をダウンロードし直します", Palette::Amber, &Self::MelodyUpdate},
      {"ハイスコアの復元", "trophy", "サーバのハイスコアを取り込みます", Palette::Amber, &Self::ScoreRestoration},
      {"楽曲データの削除", "trash", "ダウンロードした曲をすべて消します", Palette::Coral, &Self::MelodyDelete},
      {"スコアのリセット", "close", "この端末のスコアをすべて消します", Palette::Coral, &Self::ScoreReset},
  };

  auto& scene = node.Add<Self>();
  scene._backgroundHandler = BackgroundHandler::Build(node, BackgroundPossession::Type::Option);
  Node& canvas = Kit::SceneCanvas(node, "UI");
  SceneHeaderParts::Build(canvas, "データ管理");
  Kit::BackButton(canvas).AddListener([&scene] { scene.OnClickReturn(); });

  // Five rows of 84 with four gaps of 10 make 460, exactly the panel's 504 less two margins of 22.
  // A further row needs a taller panel or smaller rows.
  Node& column = Kit::Column(Kit::Panel(canvas, At({0, -44}, {980, 504})), Fill(Insets::All(22)), 10, Anchor::Center);
  for (const auto& [label, icon, note, color, action] : operations) {
    Image& row = Kit::Plate(column, TopBand(84));
    Button& button = Kit::MenuButton(row, label, icon, At(Anchor::Left, {8, 0}, {360, 72}), color);
    // `action` is captured by copy because the table is a local that is gone by the time the
    // button is pressed.
    button.AddListener(SoundPlayer::PlayOK).AddListener([&scene, action] { (scene.*action)(); });
    Kit::Label(row, note, Fill({392, 8, 16, 8}), Type::Left(Type::Body(28)));
  }

  auto& completed =
      Common::Dialog::HorizontalAnimationDialog::Build(canvas.AddChild("Completed"), "楽曲データを更新しました。");
  // The executor's constructor takes the completion dialog, so the dialog has to be built before
  // it.
  scene._melodyDownloadExecutor =
      node.Add<MelodyDownloadExecutor>(Instantiate(MelodyDownloaderTemplate, canvas), completed);
  return scene;
}

}  // namespace KELMO_APP::Scene::DataHandling
