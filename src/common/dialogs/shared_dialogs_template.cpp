/*
 * Builds the node trees of several shared dialogs and keeps references to the parts that are
 * filled or driven later. Each Build adds its component to the given node, dresses the node with
 * Kit parts, stores the references and returns the component. Handlers capture the component by
 * reference, so it has to live as long as its buttons. The two event dialogs share the heading and
 * point row helpers, and FitAround then sizes their frame from the rows that are switched on.
 */
#include "common/dialogs/event_dialogs.h"
#include "common/dialogs/get_prize_dialog.h"
#include "common/dialogs/scene_panels.h"
#include "common/dialogs/take_over_note_dialog.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Common::Dialog::GetPrize {

GetPrizeDialog& GetPrizeDialog::Build(Node& node) {
  auto& dialog = node.Add<GetPrizeDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  Kit::FitDialog(node, {700, 290});
  Kit::Ribbon(node, "景品をゲット！");
  Kit::Label(parts.body, "マイページでうけとれます", TopBand(48, 4), Type::Body(30));
  // The 58 units left free on top keep the prizes below the message line.
  dialog._melodyTitlesPanelParent = Kit::Group(parts.body, "Prizes", Fill({.top = 58}));

  // Both buttons share this box, so the pair stays even whatever the captions.
  const Box button = At({}, {290, Kit::DialogButtonSize.y});
  dialog._getPrizeButton = Kit::MenuButton(parts.buttons, "マイページへ", "gift", button);
  dialog._closeButton = Kit::TextButton(parts.buttons, DialogHandler::LabelClose, button, Palette::Quiet);
  // The back key clicks the close button instead of closing by itself, so both ways out run the
  // same listeners.
  dialog.SetBackKeyAction([&dialog] { dialog._closeButton->Click(); });
  return dialog;
}

}  // namespace KELMO_APP::Common::Dialog::GetPrize

namespace KELMO_APP::Common::Dialog::Event {
namespace {

constexpr float RowSpacing = 10;
constexpr float RowWidth = 640;

// The title goes on the frame's ribbon, the message into the column. Call this before adding any
// other row, because FitAround takes child 0 of the column for the message.
EventHeading AddHeading(Node& frame, Node& column) {
  Node& title = Kit::Ribbon(frame, "", 620).GetNode();
  return {KelmoTextHandler::Build(title, Type::Outlined(32)),
          KelmoTextHandler::Build(Kit::Group(column, "Message", TopBand(0)), Type::Body())};
}

// The row starts inactive, and FitAround skips inactive rows, so an unused one takes up no height.
// Switch a row on before the frame is fitted.
PointText AddPointRow(Node& column) {
  Node& row = Kit::Plate(column, At({}, {RowWidth, 58})).GetNode().SetActive(false);
  Kit::Icon(row, "coin", At(Anchor::Left, {14, 0}, {42, 42}), Palette::Gold);
  return {row,
          KelmoTextHandler::Build(Kit::Group(row, "Title", At(Anchor::Left, {68, 0}, {220, 48})),
                                  Type::Left(Type::Body(30))),
          KelmoTextHandler::Build(Kit::Group(row, "Point", At(Anchor::Right, {-22, 0}, {320, 48})),
                                  Type::Right(Type::Body(34, Palette::Crimson)))};
}

}  // namespace

// Adds up the heights of the active rows, with one spacing on top and one after each row. A
// message 100 high and two point rows of 58 give 10 + 110 + 68 + 68 = 256. Texts must be set and
// rows switched on beforehand, since they are measured here.
void FitAround(Node& frame, Node& column) {
  Vec2 size{RowWidth + 80, RowSpacing};
  for (const auto& row : column.Children()) {
    if (row->IsActive()) size.y += row->Size().y + RowSpacing;
  }
  // The message can widen the frame but not narrow it below 640 + 80: a preferred width of 900
  // gives 900, one of 500 still gives 720.
  size.x = std::max(size.x, column.Child(0).GetInChildren<Text>()->PreferredSize().x);
  Kit::FitDialog(frame, size);
  // What the screen has no room for comes off the message, whose type then shrinks.
  Node& message = column.Child(0);
  // This has to follow FitDialog, because the column fills the dialog's body. If 500 is wanted and
  // the column is 440 high, the message gives up 60; with room to spare, the max leaves it as it
  // is.
  message.SetHeight(message.Size().y - std::max(0.f, size.y - column.Size().y));
  frame.SetY(-10);
}

EventPointDialog& EventPointDialog::Build(Node& node) {
  auto& dialog = node.Add<EventPointDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  dialog._column = Kit::Column(parts.body, Fill(), RowSpacing, Anchor::Center);
  dialog._heading = AddHeading(node, *dialog._column);
  for (PointText& row : dialog._points) row = AddPointRow(*dialog._column);
  dialog.SetButtonArea(parts.buttons, Kit::DialogButton);
  return dialog;
}

EventShowAdDialog& EventShowAdDialog::Build(Node& node) {
  auto& dialog = node.Add<EventShowAdDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  dialog._column = Kit::Column(parts.body, Fill(), RowSpacing, Anchor::Center);
  dialog._heading = AddHeading(node, *dialog._column);
  dialog._point = AddPointRow(*dialog._column);

  // Unlike the point row, this plate is not switched off here, so FitAround counts its 112 units.
  Image& bonus = Kit::Plate(*dialog._column, At({}, {RowWidth, 112}));
  Kit::Label(bonus, "ボーナス", At(Anchor::TopLeft, {20, -10}, {130, 44}), Type::Left(Type::Strong(28)));
  dialog._getPointText =
      Kit::Label(bonus, "", At(Anchor::TopLeft, {150, -8}, {130, 46}), Type::Right(Type::Strong(34, Palette::Crimson)));
  Kit::Label(bonus, "ポイント", At(Anchor::TopLeft, {286, -12}, {110, 44}), Type::Left(Type::Body(26)));
  dialog._countSlider = Kit::Meter(bonus, At(Anchor::BottomLeft, {18, 12}, {380, 42}));
  dialog._showCount = Kit::Label(*dialog._countSlider, "", Fill(), Type::Outlined(24));
  dialog._getPointButton = Kit::TextButton(bonus, "うけとる", At(Anchor::Right, {-16, 0}, {200, 80}), Palette::Leaf);
  dialog.SetButtonArea(parts.buttons, Kit::DialogButton);
  return dialog;
}

}  // namespace KELMO_APP::Common::Dialog::Event

namespace KELMO_APP::Scene::Common::Dialog {

MelodyList::MelodyTitlesPanel& MelodyList::MelodyTitlesPanel::Build(Node& node) {
  auto& panel = node.Stretch().Add<MelodyTitlesPanel>();
  const LayoutOptions rows{.axis = Axis::Vertical, .spacing = 4, .padding = Insets::All(10), .align = Anchor::Top};
  // Keeps the scroll's content node rather than the scroll, so that rows added to it are stacked
  // by the vertical layout.
  panel._window = Kit::Scroll(Kit::Chip(node, Fill()), Fill(Insets::All(6)), rows).Content();
  // A recipe for one row: it places the node that it is given and returns the empty text added
  // there. It captures nothing, so it stays usable after Build returns.
  panel._content = [](Node& row) -> Text& { return TopBand(46, 0, 20).ApplyTo(row).Add<Text>("", Type::Strong(30)); };
  return panel;
}

TakeOver::TakeOverNoteDialog& TakeOver::TakeOverNoteDialog::Build(Node& node) {
  auto& dialog = node.Add<TakeOverNoteDialog>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  Kit::FitDialog(node, {800, 240});
  Kit::Ribbon(node, "引き継ぎのご注意");
  dialog._message = Kit::Label(parts.body, "", Fill({.top = 12}), Type::Wrapped(Type::Left(Type::Body(30))));
  dialog._button = Kit::TextButton(parts.buttons, DialogHandler::LabelOK, At({}, Kit::DialogButtonSize));
  dialog.SetBackKeyAction([&dialog] { dialog._button->Click(); });
  return dialog;
}

HorizontalAnimationDialog& HorizontalAnimationDialog::Build(Node& node, std::string message) {
  auto& dialog = node.Stretch().SetActive(false).Add<HorizontalAnimationDialog>();
  dialog._canvasGroup = node.Add<CanvasGroup>();
  // Taps on the backdrop and the back key both go through this button, so they end in the same
  // OnClickCloseArea.
  Button& closeArea = Kit::Blackout(node).GetNode().Add<Button>().AddListener([&dialog] { dialog.OnClickCloseArea(); });
  node.Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = closeArea, .isOnceClick = false});

  // Both anchors lie at half height, so the insets of -110 alone give the band its 220 units of
  // height, across the full width.
  Node& band = Kit::Flat(closeArea, Fill({0, 0.5f}, {1, 0.5f}, Insets::Sides(0, -110)), Palette::Cream).GetNode();
  dialog._transform = band;
  Kit::Flat(band, TopBand(8), Palette::Amber);
  Kit::Flat(band, BottomBand(8), Palette::Amber);
  // The bottom inset of 60 clears the caption, which is 36 high and stands 22 above the edge, so
  // reaches up to 58.
  Kit::Label(band, std::move(message), Fill({40, 20, 40, 60}), Type::Body(38));
  Kit::Label(band, "タップしてとじる", BottomBand(36, 22), Type::Body(24, Palette::Wood));
  return dialog;
}

Prize::SizeSelectDialog& Prize::SizeSelectDialog::Build(Node& node) {
  auto& dialog = node.Stretch().SetActive(false).Add<SizeSelectDialog>();
  Kit::Blackout(node);
  // At scale 0 the window stays unseen even when the node is activated, until something scales it
  // up.
  Node& window = Kit::Window(node, "壁紙のサイズ", At({}, {720, 320})).SetScale(0);
  dialog._rectTransform = window;
  Node& contents = Kit::Group(window, "Contents");
  dialog._canvasGroup = contents.Add<CanvasGroup>();

  Kit::Label(contents, "保存するサイズをえらんでください", TopBand(60, 70, 30), Type::Body(32));
  Node& row = Kit::Row(contents, BottomBand(92, 54), 28);
  // The capture copies the index and then advances it, so the first size answers 0 and the second
  // 1. A reference to the index would dangle once the loop ends.
  for (int index = 0; const char* size : MyPage::GetPrizeDefine::WallpaperSize) {
    Kit::MenuButton(row, size, "picture", At({}, {290, 92})).AddListener([&dialog, i = index++] { dialog.Answer(i); });
  }
  // No size has the position -1, so closing can be told apart from a choice.
  dialog._close = Kit::CloseButton(contents).AddListener([&dialog] { dialog.Answer(-1); });
  dialog._backKeySubscriber =
      node.Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = dialog._close, .isAutomatic = false});
  // The lock is a callback, so it follows the close button's present state: the key is locked
  // whenever that button is inactive.
  dialog._backKeySubscriber->SetBackKeyLock([&dialog] { return !dialog._close->GetNode().IsActive(); });
  return dialog;
}

}  // namespace KELMO_APP::Scene::Common::Dialog
