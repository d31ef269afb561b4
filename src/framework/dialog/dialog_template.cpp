#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Common::Dialog::Base {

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
  dialog._subMessage->GetNode().SetActive(false);
  dialog.SetButtonArea(parts.buttons, Kit::DialogButton);
  return dialog;
}

// The frame grows around both messages, so they are stacked without a gap to make room in; of the two spaces only
// the difference shows, and it never brings them closer than they can be read.
void StandardDialog::Arrange(const std::optional<SubMessage>& subMessage) {
  Vec2 size = _message->PreferredSize();
  if (subMessage) {
    const Vec2 subSize = _subMessage->PreferredSize();
    const float gap = std::clamp(subMessage->messageSpace - subMessage->subMessageSpace, 14, 28);
    const float height = size.y + gap + subSize.y;
    _message->GetNode().Stretch({0, 1 - size.y / height}, {1, 1});
    _subMessage->GetNode().Stretch({0, 0}, {1, subSize.y / height});
    size = {std::max(size.x, subSize.x), height};
  }
  Kit::FitDialog(GetNode(), size);
}

ErrorDialog& ErrorDialog::Build(Node& node) {
  auto& dialog = node.Add<ErrorDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node, Palette::Indigo);
  dialog._message = Kit::Label(parts.body, "", Fill(), Type::Body(DefaultDialogFontSize, Palette::Cream));
  dialog._button = Kit::TextButton(parts.buttons, DialogHandler::LabelOK, At({}, Kit::DialogButtonSize));
  dialog.SetBackKeyAction([&dialog] { dialog._button->Click(); });
  return dialog;
}

ApplicationEndDialog& ApplicationEndDialog::Build(Node& node) {
  auto& dialog = node.Add<ApplicationEndDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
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
