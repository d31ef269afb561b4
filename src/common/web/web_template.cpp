/*
 * Puts together the web panel and the three windows that hold one: the page dialog, the notice
 * dialog and the consent window. WebViewHost::Build makes the panel, with its loading label hidden
 * until a page is opened. The address rule given to each panel decides which pages load inside it
 * and which raise the browser question. The dialogs get their behaviour later, in Initialize.
 */
#include "common/web/consent_confirmation_window.h"
#include "common/web/web_view_dialog.h"
#include "framework/dialog/dialog_handler.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Common::Utility::WebView {

WebViewHost& WebViewHost::Build(Kit::Parent parent, Box box, Options options) {
  Node& sheet = Kit::Chip(parent, box).GetNode();
  sheet.SetName("WebPanel");
  auto& host = sheet.Add<WebViewHost>();
  host._options = std::move(options);

  Text& loading = Kit::Label(sheet, "よみこみ中…", Fill(), Type::Strong(28, Palette::Dusk));
  FadeTo(loading, 0.4f, 0.5f).SetLoops(Tween::Forever, LoopType::Yoyo);
  host._loadingIcon = loading.GetNode().SetActive(false);
  host._webViewPanel = Kit::Group(sheet, "Page", Fill(Insets::All(7)));
  return host;
}

}  // namespace KELMO_APP::Common::Utility::WebView

namespace KELMO_APP::Common::Dialog::Base {
namespace {

constexpr Vec2 PageDialogSize{1020, 604};
constexpr Vec2 ButtonSize{250, 72};

Node& ButtonRow(Node& frame) { return Kit::Row(frame, BottomBand(ButtonSize.y, 20), 28); }

}  // namespace

// The back key clicks the button itself, so both ways of closing run the same listener.
void WebViewDialogBase::AddCloseButton(Node& row) {
  _closeButton = Kit::TextButton(row, DialogHandler::LabelClose, At({}, ButtonSize));
  SetBackKeyAction([this] { _closeButton->Click(); });
}

WebViewDialog& WebViewDialog::Build(Node& node) {
  auto& dialog = node.Add<WebViewDialog>();
  Node& frame = Kit::Panel(node, At({}, PageDialogSize)).GetNode();
  // The lower inset of 102 leaves room for the button row, 72 high with a margin of 20.
  dialog._host = WebViewHost::Build(frame, Fill({24, 24, 24, 102}), {.isInside = IsInside});
  dialog.AddCloseButton(ButtonRow(frame));
  return dialog;
}

WebViewNoticeDialog& WebViewNoticeDialog::Build(Node& node) {
  auto& dialog = node.Add<WebViewNoticeDialog>();
  Node& frame = Kit::Panel(node, At({}, PageDialogSize)).GetNode();

  Node& tabs = Kit::Row(frame, TopBand(64, 20), 12);
  tabs.Add<ToggleGroup>();
  const Box tab = At({}, {300, 64});
  dialog._tabs = {{WebViewStatus::Contents, Kit::Tab(tabs, "お知らせ", tab)},
                  {WebViewStatus::Bug, Kit::Tab(tabs, "不具合", tab)},
                  {WebViewStatus::QuestionAndAnswer, Kit::Tab(tabs, "よくある質問", tab)}};
  // Done before Initialize subscribes to the tabs, so this does not count as the player's choice.
  dialog._tabs.at(dialog._webStatus)->SetOn(true);

  // The upper inset of 92 clears the tabs, 64 high with a margin of 20. With keepsLastPage, the
  // page reached last comes back after a browser question, not the section's first one.
  dialog._host = WebViewHost::Build(frame, Fill({24, 92, 24, 102}),
                                    {.isInside = NetworkConstant::IsWebContentsUrl, .keepsLastPage = true});
  Node& buttons = ButtonRow(frame);
  dialog._backButton = Kit::TextButton(buttons, "もどる", At({}, ButtonSize), Palette::Quiet);
  dialog._backButton->GetNode().SetActive(false);
  dialog.AddCloseButton(buttons);
  return dialog;
}

}  // namespace KELMO_APP::Common::Dialog::Base

namespace KELMO_APP::UI {

ConsentConfirmationWindow& ConsentConfirmationWindow::Build(Kit::Parent scene) {
  constexpr int AboveTheScene = 80;
  Node& canvas = Kit::SceneCanvas(scene, "Consent", AttributeFlag::TutorialUI, AboveTheScene).SetActive(false);
  auto& window = canvas.Add<ConsentConfirmationWindow>();
  Kit::Blackout(canvas);
  window._window = Kit::Window(canvas, "プライバシーの確認", At({0, -12}, {980, 540}));

  // The return address has to count as inside, or the host would ask about the browser instead of
  // reporting the page start that closes the window. The portal's page needs no rule, as the host
  // lets its own address through.
  window._host = WebViewHost::Build(*window._window, Fill({24, 50, 24, 24}), {.isInside = IsReturnAddress});
  // The back key must not reach the scene behind.
  canvas.Add<BackKeySubscriber>(
      BackKeySubscriber::Options{.action = [&window] { window.OnBackKey(); }, .isOnceClick = false});
  return window;
}

}  // namespace KELMO_APP::UI
