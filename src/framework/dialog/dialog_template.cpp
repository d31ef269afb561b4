/*
 * Builds the canvases that dialogs appear on and the dialogs themselves. Each driver prepares its
 * canvas and then stores builder functions by category, so a dialog's parts are made when its
 * builder is called, not when the driver is set up. Dialogs with variable text start with empty
 * labels. A standard dialog is laid out afterwards by Arrange, which measures the labels, so their
 * text has to be set before it runs.
 */
#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Common::Dialog::Base {

// The canvas starts inactive, so a driver with nothing to show draws nothing. The register puts
// the whole canvas into an input layer, through which its touches are blocked and freed.
void DialogDriverBase::BuildCanvas(int layer, AttributeFlag flag) {
  _canvas = Kit::Overlay(GetNode(), "Canvas", layer).SetActive(false);
  _canvas->Add<CanvasGroupRegister>(flag);
  _blackout = Kit::Blackout(*_canvas).GetNode();
}

NoticeDialogDriver& NoticeDialogDriver::Build(Node& node) {
  auto& driver = node.Add<NoticeDialogDriver>();
  driver.BuildCanvas(Layer::NoticeDialog, AttributeFlag::NoticeDialog);
  driver.Templates().Add(DialogCategory::Standard, StandardDialog::Build);
  return driver;
}

InformationDialogDriver& InformationDialogDriver::Build(Node& node) {
  auto& driver = node.Add<InformationDialogDriver>();
  // This canvas has its own drawing layer but shares the notice dialogs' input flag, so blocking
  // that flag stops touches on both.
  driver.BuildCanvas(Layer::InformationDialog, AttributeFlag::NoticeDialog);
  driver.Templates().Add(DialogCategory::ApplicationEnd, ApplicationEndDialog::Build);
  return driver;
}

ErrorDialogDriver& ErrorDialogDriver::Build(Node& node) {
  auto& driver = node.Add<ErrorDialogDriver>();
  driver.BuildCanvas(Layer::ErrorDialog, AttributeFlag::ErrorDialog);
  driver.Templates().Add(DialogCategory::Standard, StandardDialog::Build);
  driver.Templates().Add(DialogCategory::SystemText, SystemTextDialog::Build);
  driver.Templates().Add(DialogCategory::Error, ErrorDialog::Build);
  return driver;
}

StandardDialog& StandardDialog::Build(Node& node) {
  auto& dialog = node.Add<StandardDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  dialog._message = Kit::Label(parts.body, "", Fill(), Type::Rich(Type::Body()));
  dialog._subMessage = Kit::Label(parts.body, "", Fill(), Type::Rich(Type::Body(26, Palette::Crimson)));
  // Hidden until a second message is wanted. Arrange positions this label but does not activate
  // it.
  dialog._subMessage->GetNode().SetActive(false);
  dialog.SetButtonArea(parts.buttons, Kit::DialogButton);
  return dialog;
}

// The main message rests in the middle of the body and the second one a little below its lower edge. Each is raised
// by its own space, and the body is made tall enough that the main message stays inside it and clear of the second.
void StandardDialog::Arrange(const std::optional<SubMessage>& subMessage) {
  constexpr float SubMessageRest = -40;
  constexpr float MessageGap = 14;

  Vec2 size = _message->PreferredSize();
  if (subMessage) {
    const Vec2 subSize = _subMessage->PreferredSize();
    const auto raise = static_cast<float>(subMessage->messageSpace);
    const float subBottom = SubMessageRest + static_cast<float>(subMessage->subMessageSpace);
    const float subTop = subBottom + subSize.y;
    // Offsets count inwards from the anchors, so a negative one pushes an edge outwards. With
    // raise 20 and a height of 80, the top edge lies 60 above the middle of the body and the
    // bottom edge 20 below it.
    _message->GetNode().Stretch({0, 0.5f}, {1, 0.5f}, {.top = -(raise + size.y / 2), .bottom = raise - size.y / 2});
    _subMessage->GetNode().Stretch({0, 0}, {1, 0}, {.top = -subTop, .bottom = subBottom});

    // The extra height is doubled because the message is anchored to the middle, so only half of
    // it is gained below. With size.y 80, raise 20 and subTop 50, the larger term is 50 + 14 - 20
    // = 44 and the height 168. The message then spans 64 to 144, which is 14 above the second one.
    const float height = size.y + 2 * std::max(raise, subTop + MessageGap - raise);
    size = {std::max(size.x, subSize.x), height};
  }
  Kit::FitDialog(GetNode(), size);
}

ErrorDialog& ErrorDialog::Build(Node& node) {
  auto& dialog = node.Add<ErrorDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node, Palette::Indigo);
  dialog._message = Kit::Label(parts.body, "", Fill(), Type::Body(DefaultDialogFontSize, Palette::Cream));
  dialog._button = Kit::TextButton(parts.buttons, DialogHandler::LabelOK, At({}, Kit::DialogButtonSize));
  // The back key goes through the button's own click, so both ways of answering run the same
  // action. The capture refers to the component on the node, not to a local that ends with this
  // function.
  dialog.SetBackKeyAction([&dialog] { dialog._button->Click(); });
  return dialog;
}

ApplicationEndDialog& ApplicationEndDialog::Build(Node& node) {
  auto& dialog = node.Add<ApplicationEndDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  // The text is fixed, so the size is too, and nothing has to be measured.
  Kit::FitDialog(node, {760, 250});
  Kit::Label(parts.body, "サービスは終了しました。\n遊んでいただき、ありがとうございました。",
             At(Anchor::Top, {0, -10}, {760, 130}), Type::Body(36));
  Kit::Label(parts.body, "ボタンを押すとブラウザが起動します。", At(Anchor::Bottom, {0, 20}, {760, 50}),
             Type::Body(26, Palette::Crimson));
  dialog._transitionButton = Kit::TextButton(parts.buttons, "くわしく見る", At({}, {340, Kit::DialogButtonSize.y}));
  return dialog;
}

}  // namespace KELMO_APP::Common::Dialog::Base

namespace KELMO_APP::Common::Dialog::SystemText {

SystemTextDialog& SystemTextDialog::Build(Node& node) {
  auto& dialog = node.Add<SystemTextDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node, Palette::Indigo);
  dialog._message = Kit::Label(parts.body, "", Fill(), Type::Body(DefaultDialogFontSize, Palette::Cream));
  dialog.SetButtonArea(parts.buttons, Kit::DialogButton);
  return dialog;
}

}  // namespace KELMO_APP::Common::Dialog::SystemText
