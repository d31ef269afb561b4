/*
 * Builds the nodes of the stamp widgets in song selection: the stamp button, the card's footer,
 * the two advert offers and the dialog of expired songs. Each Build adds its component to the
 * given node, makes the parts with their texts and returns the component, whose own code then
 * drives them.
 */
#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"
#include "select/stamps/boost_stamp_window.h"
#include "select/stamps/expired_melody_list_dialog.h"
#include "select/stamps/melody_select_stamp_card_footer.h"
#include "select/stamps/stamp_card_handler.h"
#include "select/stamps/start_bonus_window.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

StampCardHandler& StampCardHandler::Build(Node& node) {
  auto& handler = node.Add<StampCardHandler>();
  Button& open = Kit::MenuButton(node, "スタンプ", "stamp", Fill(), Palette::Blossom);
  open.AddListener([&handler] { handler.OnClickStampOpen(); });

  Button& complete = Kit::MenuButton(node, "特典ゲット", "gift", Fill(), Palette::Gold);
  complete.AddListener([&handler] { handler.OnClickStampCompleted(); });
  Node& badge = Kit::Picture(complete, "Kit/parts/note_face", At(Anchor::TopRight, {8, 8}, {34, 34})).GetNode();
  Kit::Label(badge, "!", Fill(), Type::Outlined(24));
  MoveYTo(badge, 16, 0.35f).SetLoops(Tween::Forever, LoopType::Yoyo);

  Button& closed = Kit::MenuButton(node, "コンプリート", "check", Fill());
  // This face only reports a state, so it has no listener and takes no taps.
  closed.SetInteractable(false);

  // The order has to match `StampMethod`, whose value SetActiveOpenButton uses as the index. All
  // faces start hidden until that method picks one.
  handler._faces = {open.GetNode(), complete.GetNode(), closed.GetNode()};
  for (const Ref<Node>& face : handler._faces) face->SetActive(false);
  return handler;
}

MelodySelectStampCardFooter& MelodySelectStampCardFooter::Build(Node& node) {
  auto& footer = node.Add<MelodySelectStampCardFooter>();
  // Added in the order of the `Element` enum, which starts at 1 with RestoreElement. Swapping two
  // of these lines would give each button the other's action.
  footer.AddElement("データ更新", "refresh", Palette::Leaf);
  footer.AddElement("特典曲を試聴", "music", Palette::Amber);
  footer.AddElement("スタンプとは", "help", Palette::Teal);
  return footer;
}

StartBonusWindow& StartBonusWindow::Build(Node& node, std::function<void(bool)> pauseSound) {
  auto& window = node.Add<StartBonusWindow>();
  window._pauseSound = std::move(pauseSound);
  window.BuildWindow("ボーナススタンプ", "きょうも来てくれて\nありがとう！\n動画を見ると\nスタンプがもらえるよ",
                     "いまはいい");
  // WatchAdvert enables this panel while it waits for the advert to close, and Close does nothing
  // in the meantime.
  window._loadPanel = Instantiate(WaitingPanel::Build, node, "Loading");
  return window;
}

BoostStampWindow& BoostStampWindow::Build(Node& node) {
  auto& window = node.Add<BoostStampWindow>();
  window.BuildWindow("スタンプブースト", "動画を見てから演奏すると\nもらえるスタンプが\nひとつふえるよ！",
                     "そのまま演奏");
  return window;
}

Dialog::ExpiredMelodyListDialog& Dialog::ExpiredMelodyListDialog::Build(Node& node) {
  auto& dialog = node.Add<ExpiredMelodyListDialog>();
  const auto [body, buttons] = Kit::Dialog(node);
  Kit::FitDialog(node, {720, 380});
  Kit::Label(body, "つぎの楽曲は 使用期間が終了しました。", TopBand(56), Type::Strong(34));
  dialog._melodyTitlesPanelParent = Kit::Group(body, "List", Fill({.top = 72}));
  dialog._ok = Kit::TextButton(buttons, DialogHandler::LabelOK, At({}, Kit::DialogButtonSize));
  // The back key clicks OK rather than closing the dialog directly, so the caller's action runs
  // that way too.
  dialog.SetBackKeyAction([&dialog] { dialog._ok->Click(); });
  return dialog;
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
