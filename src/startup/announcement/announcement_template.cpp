/*
 * Builds the announcement scene and the bonus dialog. The dialog has two pages, one for the start
 * bonus and one for the daily login bonus, and LoginBonusMessage shows the one that its parameter
 * names. Parts that change later, such as the marks for today and the prize images, are kept in
 * the dialog's fields; the remaining texts and decorations are fixed here.
 */
#include "framework/dialog/dialog_handler.h"
#include "startup/announcement/announcement_scene_material.h"
#include "startup/announcement/login_bonus_message.h"

namespace KELMO_APP::Scene::Announcement {
namespace {

// The fixed content of one start bonus card. Its day number is not stored but follows from its
// place in `StartDays`.
struct StartDay {
  const char* icon;
  const char* name;
  Color color;
};

/// What the server gives on the first days. Its answer names no day that has passed, so the cards cannot come from it.
constexpr std::array<StartDay, LoginBonusDefine::LoginBonusDayLimit> StartDays{
    {{"coin", "イベントポイント", Palette::Gold},
     {"picture", "テーマ", Palette::Teal},
     {"drum", "スキン", Palette::Coral}}};

// Each loop is a full turn at constant speed, so it ends where the next begins and the motion
// shows no jump.
void AddRays(Node& parent, float size) {
  Node& rays = Kit::Picture(parent, "Title/rays", At({}, {size, size})).GetNode();
  RotateBy(rays, -360, 24).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

// Both pages share one frame, so each starts hidden and Initialize turns on the one it needs.
Node& AddPage(Node& frame, std::string title, std::string caption) {
  Node& page = Kit::Group(frame, "Page").SetActive(false);
  Kit::Ribbon(page, std::move(title), 480);
  Kit::Label(page, std::move(caption), TopBand(44, 52, 40), Type::Strong(30));
  return page;
}

/// Gives the mark that says this day is today.
Node& AddStartDay(Node& row, int number, const StartDay& day) {
  Node& card = Kit::Chip(row, At({}, {244, 270}), Palette::Sand).GetNode();
  // Everything that marks today hangs under this node, so one SetActive call shows the rim, the
  // rays and the stamp together.
  Node& today = Kit::Group(card, "Today").SetActive(false);
  // Negative insets reach 6 past the card on each side: a card of 244 by 270 gets a backing of 256
  // by 282.
  Kit::Chip(today, Fill(Insets::All(-6)), Palette::Amber);
  AddRays(today, 236);
  Image& stamp = Kit::Chip(today, At(Anchor::TopLeft, {-26, 6}, {106, 44}), Palette::Crimson);
  Kit::Label(stamp, "ゲット！", Fill({.left = 8}), Type::Strong(22, Palette::Cream));
  stamp.GetNode().SetRotation(12);

  // The texts and the icon come after the today group, so that its fill does not cover them.
  Kit::Label(card, fmt::format("{}日目", number), TopBand(48, 14), Type::Strong(36));
  Kit::Icon(card, day.icon, At({0, 0}, {128, 128}), day.color);
  Kit::Label(card, day.name, BottomBand(40, 12, 12), Type::Strong(26));
  return today;
}

// The box stands in until LoadTitleTexture has fetched the real picture.
Image& AddPrize(Node& card, float size) { return Kit::Icon(card, "gift", At({0, -14}, {size, size}), Palette::Coral); }

}  // namespace

AnnouncementSceneMaterial& AnnouncementSceneMaterial::Build(Node& node) {
  auto& scene = node.Add<AnnouncementSceneMaterial>();
  scene._background = BackgroundHandler::Build(node, BackgroundPossession::Type::Menu);
  return scene;
}

LoginBonusMessage& LoginBonusMessage::Build(Node& node) {
  using enum LoginBonusDefine::DialogType;
  auto& dialog = node.Add<LoginBonusMessage>();
  const Kit::DialogParts parts = Kit::Dialog(node);
  Kit::FitDialog(node, {800, 366});
  const Box cards = TopBand(270, 122);

  Node& start = AddPage(node, "スタートボーナス", "はじめの3日間は、まいにちプレゼント！");
  Node& days = Kit::Row(start, cards, 28);
  // The marks are stored by day, with day 1 at index 0, which is how `startKey` counts them.
  for (int number = 1; const StartDay& day : StartDays)
    dialog._startBonusMarks.emplace_back(AddStartDay(days, number++, day));

  Node& daily = AddPage(node, "ログインボーナス", "景品はマイページでうけとれます");
  Node& prizes = Kit::Row(daily, cards, 28);
  Node& today = Kit::Chip(prizes, At({}, {380, 280}), Palette::Amber).GetNode();
  AddRays(today, 270);
  dialog._loginBonusItem = AddPrize(today, 190);
  Kit::Label(today, "きょうのプレゼント", TopBand(44, 8), Type::Strong(30));
  // Stays hidden until today's picture has loaded and a next bonus is known to exist.
  dialog._nextBonusPanel = Kit::Chip(prizes, At({}, {240, 220}), Palette::Indigo).GetNode().SetActive(false);
  dialog._nextBonusItem = AddPrize(*dialog._nextBonusPanel, 128);
  Kit::Label(*dialog._nextBonusPanel, "つぎは…", TopBand(40, 10), Type::Outlined(26));
  dialog._informationItems = {{StartLogin, start}, {LoginBonus, daily}};

  dialog._getPrizeButton =
      Kit::MenuButton(parts.buttons, "マイページへ", "gift", At({}, {290, Kit::DialogButtonSize.y}));
  dialog._closeButton =
      Kit::TextButton(parts.buttons, DialogHandler::LabelClose, At({}, Kit::DialogButtonSize), Palette::Quiet);
  // Going through the close button makes the back key report false as well, so the scene carries
  // on with its next step.
  dialog.SetBackKeyAction([&dialog] { dialog._closeButton->Click(); });
  return dialog;
}

}  // namespace KELMO_APP::Scene::Announcement
