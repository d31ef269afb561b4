/*
 * Builds the all-clear picture and the share window around it, connects the save and close
 * buttons, and leaves the window, the trophy button and the locking panel hidden until the share
 * code turns them on.
 */
#include "events/all_clear/event_clear_share.h"
#include "framework/input/back_key.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::EventClear {

EventClearTextureCreator& EventClearTextureCreator::Build(Node& node) {
  auto& creator = node.Add<EventClearTextureCreator>();
  creator._image = Kit::Group(node, "Artwork").Add<Image>().SetPreserveAspect(true);
  Image& card = Kit::Chip(node, At(Anchor::BottomRight, {-30, 28}, {390, 136}), Palette::Cream);
  creator._text = Kit::Label(card, "", Fill(Insets::Sides(16, 12)), Type::Strong(30));
  return creator;
}

EventClearShare& EventClearShare::Build(Node& node, Button& trophyButton) {
  auto& share = node.Add<EventClearShare>();
  share._shareButton = trophyButton.GetNode().SetActive(false);
  Node& panel = Kit::Group(node, "Window").SetActive(false);
  share._panel = panel;
  Kit::Blackout(panel);

  Image& frame = Kit::Panel(panel, At({}, {864, 604}));
  // The creator captures the node it sits on, so the frame and the buttons outside this group stay
  // out of the saved picture.
  share._eventClearTextureCreator =
      EventClearTextureCreator::Build(Kit::Group(frame, "Picture", At(Anchor::Top, {0, -30}, {800, 450})));
  Node& buttons = Kit::Row(frame, BottomBand(80, 26), 28);
  Kit::MenuButton(buttons, "画像を保存", "download", At({}, {280, 80})).AddListener([&share] {
    share.OnClickDownload();
  });
  Button& close = Kit::TextButton(buttons, "とじる", At({}, {220, 80}), Palette::Quiet);
  close.AddListener([&share] { share.OnClickClose(); });
  panel.Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close, .isOnceClick = false});

  // Kept outside the window and switched on while the storage permission dialog is up;
  // OnClickClose takes its active state as a lock.
  share._operationRejectPanel = Kit::Group(node, "Reject").SetActive(false);
  share._operationRejectPanel->Add<DummyTarget>();
  return share;
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::EventClear
