#include "common/notice/notice_detail_dialog.h"
#include "common/notice/notice_list_dialog.h"
#include "common/notice/start_up_ad_dialog.h"
#include "framework/dialog/dialog_handler.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Common::Dialog::Notice {
namespace {

constexpr Vec2 ButtonSize{250, 72};

struct CategoryLook {
  const char* name;
  const char* icon;
  Color color;
};

constexpr std::array CategoryLooks{CategoryLook{"お知らせ", "bell", Color::Rgb(247, 138, 58)},
                                   CategoryLook{"新曲", "music", Color::Rgb(43, 203, 220)},
                                   CategoryLook{"不具合", "gear", Color::Rgb(250, 250, 250)}};

Node& NoticeWindow(Node& dialog) { return Kit::Window(dialog, "お知らせ", At({0, -12}, {1020, 584})); }

Node& ButtonRow(Node& window) { return Kit::Row(window, BottomBand(ButtonSize.y, 20), 28); }

}  // namespace

NoticeListItem& NoticeListItem::Build(Node& node) {
  auto& item = node.Add<NoticeListItem>();
  item._button = Kit::Dress(TopBand(88, 0, 12).ApplyTo(node)).AddListener([&item] { item.OnClick(); });
  Node& face = Kit::FaceOf(*item._button);

  item._icon = Kit::Icon(face, "bell", At(Anchor::Left, {8, 0}, {48, 48}));
  item._categoryBackground = Kit::Chip(face, At(Anchor::Left, {64, 0}, {126, 44}));
  item._categoryName = KelmoTextHandler::Build(Kit::Group(*item._categoryBackground, "Category"), Type::Body(24));
  item._title = Kit::Label(face, "", Fill({206, 4, 150, 4}), Type::Left(Type::Strong(28)));
  item._date = Kit::Label(face, "", At(Anchor::BottomRight, {-8, 4}, {132, 30}), Type::Right(Type::Body(22)));

  item._unreadMark = Kit::Plate(face, At(Anchor::TopRight, {-8, -7}, {76, 30}), Palette::Crimson).GetNode();
  Kit::Label(*item._unreadMark, "未読", Fill(), Type::Strong(20, Palette::Cream));
  return item;
}

void NoticeListItem::UpdateLook() {
  const CategoryLook& look = CategoryLooks.at(static_cast<std::size_t>(Category()));
  const auto dimmed = [shade = _isRead ? 0.8f : 1.f](Color color) {
    return Color{color.r * shade, color.g * shade, color.b * shade, color.a * shade};
  };
  Kit::Recolor(*_button, _isRead ? Palette::Sand : Color::White());
  _categoryName->SetMessage(look.name);
  _categoryBackground->SetColor(dimmed(look.color));
  _icon->SetSprite(Kit::IconSprite(look.icon)).SetColor(dimmed(Color::White()));
  _unreadMark->SetActive(!_isRead);
}

NoticeListDialog& NoticeListDialog::Build(Node& node) {
  auto& dialog = node.Add<NoticeListDialog>();
  Node& window = NoticeWindow(node);

  Node& tabs = Kit::Row(window, TopBand(64, 44), 12);
  tabs.Add<ToggleGroup>();
  for (const char* label : {"すべて", "お知らせ", "新曲", "不具合"}) {
    dialog._toggles.emplace_back(Kit::Tab(tabs, label, At({}, {234, 64})));
  }
  dialog._toggles.front()->SetOn(true);

  Image& well = Kit::Plate(window, Fill({24, 116, 24, 102}), Palette::Indigo);
  dialog._scrollRect =
      Kit::Scroll(well, Fill(Insets::All(4)), {.axis = Axis::Vertical, .spacing = 6, .padding = {8, 8, 16, 8}});
  dialog._noList = Kit::Label(well, "お知らせはありません", Fill(), Type::Strong(30, Palette::Cream)).GetNode();

  Node& buttons = ButtonRow(window);
  dialog._allRead = Kit::MenuButton(buttons, "すべて既読", "check", At({}, ButtonSize));
  dialog._allRead->AddListener([&dialog] { dialog.OnClickAllReadAccess(); }).SetInteractable(false);
  Kit::TextButton(buttons, DialogHandler::LabelClose, At({}, ButtonSize), Palette::Quiet).AddListener([&dialog] {
    dialog.OnClickClose();
  });
  dialog.SetBackKeyAction([&dialog] { dialog.OnClickClose(); });
  return dialog;
}

NoticeDetailDialog& NoticeDetailDialog::Build(Node& node) {
  auto& dialog = node.Add<NoticeDetailDialog>();
  Node& window = NoticeWindow(node);
  dialog._host =
      WebViewHost::Build(window, Fill({24, 46, 24, 102}),
                         {.isInside = NetworkConstant::IsWebContentsUrl, .keepsLastPage = true, .mayReopen = [&dialog] {
                            return !dialog.CheckClose(false);
                          }});

  Node& buttons = ButtonRow(window);
  const auto goBack = [&dialog] { dialog.OnClickLeave(false); };
  Kit::MenuButton(buttons, "もどる", "back", At({}, ButtonSize)).AddListener(goBack);
  Kit::TextButton(buttons, DialogHandler::LabelClose, At({}, ButtonSize), Palette::Quiet).AddListener([&dialog] {
    dialog.OnClickLeave(true);
  });
  dialog.SetBackKeyAction(goBack);
  return dialog;
}

StartUpAdDialog& StartUpAdDialog::Build(Node& node) {
  auto& dialog = node.Add<StartUpAdDialog>();
  Node& frame = Kit::Panel(node, At({}, {920, 584})).GetNode();

  Node& view = Kit::Flat(frame, At(Anchor::Top, {0, -20}, {880, 496}), Palette::Night).GetNode();
  view.Add<RectMask>();
  dialog._icon = Kit::BusyMark(view, "よみこみ中");
  for (Ref<Image>* image : {&dialog._image, &dialog._nextImage}) {
    *image = Kit::Group(view, "Card").Add<Image>().SetPreserveAspect(true);
    (*image)->SetEnabled(false);
  }
  Kit::Group(frame, "NoticePicture").Add<Button>().AddListener([&dialog] { dialog.OnClickPanel(); });

  dialog._count = Kit::Label(frame, "", At(Anchor::BottomLeft, {32, 16}, {120, 44}), Type::Left(Type::Strong(28)));
  dialog._tapHint = Kit::Label(frame, "タップしてつぎへ", BottomBand(44, 16, 160), Type::Strong(28)).GetNode();
  for (const int direction : {-1, 1}) {
    const Box box = At({510.f * direction, 20}, {76, 120});
    Button& arrow =
        direction < 0 ? Kit::IconButton(frame, "Prev", "left", box) : Kit::IconButton(frame, "Next", "right", box);
    arrow.AddListener([&dialog, direction] { dialog.Start(dialog.ScrollImageAsync(direction)); });
    dialog._slides.emplace_back(arrow.GetNode());
  }
  dialog._close = Kit::CloseButton(frame).AddListener([&dialog] { dialog.OnClickClose(); }).GetNode();
  dialog.SetBackKeyAction([&dialog] { dialog.OnClickClose(); });
  return dialog;
}

}  // namespace KELMO_APP::Common::Dialog::Notice
