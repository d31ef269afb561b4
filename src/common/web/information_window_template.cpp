/*
 * Builds the frame shared by page windows, and the information window within it. BuildFrame wires
 * the close button, the back key and the web panel's ready state to the same set of guarded
 * buttons. It must run before the pictures and links are added, since they go into the window it
 * returns.
 */
#include "common/web/information_window.h"

namespace KELMO_APP::UI {
namespace {

constexpr Insets PageInsets{24, 50, 24, 24};
constexpr float LinksHeight = 76;
constexpr int TutorialPages = 3;

}  // namespace

Node& PageWindowBase::BuildFrame(Insets pageInsets, float fadeSeconds) {
  // Starts inactive, because Open does nothing on an active node.
  Kit::Blackout(GetNode().Stretch().SetActive(false));
  // Anchored to the middle with 490 to each side, the window is 980 wide at any screen width; its
  // height follows the parent.
  Node& window = Kit::Panel(GetNode(), Fill({0.5f, 0}, {0.5f, 1}, {-490, 52, -490, 22})).GetNode();
  _window = window;
  _title = Kit::Ribbon(window, "");
  _host = WebViewHost::Build(window, Fill(pageInsets), {.fadeSeconds = fadeSeconds});

  Button& close = Kit::CloseButton(window);
  Guard(close, [this] { Close(); });
  _host->IsButtonActive().Subscribe(*this, [this](bool isActive) { SetEnabledButtons(isActive); });
  GetNode().Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = close, .isOnceClick = false});
  return window;
}

InformationWindow& InformationWindow::Build(Node& node, bool hasLinks) {
  using enum InformationWindowType;
  auto& information = node.Add<InformationWindow>();
  information._titles = {{Tutorial, "チュートリアル"}, {MelodyPlay, "演奏のしかた"}, {Stamp, "スタンプについて"}};

  Insets insets = PageInsets;
  // The bottom inset becomes 24 + 76 = 100, which holds the links' 68 and their margin of 20.
  if (hasLinks) insets.bottom += LinksHeight;
  Node& window = information.BuildFrame(insets, 0);
  // Built even without links, as Show uses it for each type.
  information._pictures =
      Kit::Scroll(window, Fill(insets), {.axis = Axis::Vertical, .spacing = 16, .align = Anchor::Top});
  if (!hasLinks) return information;

  for (int page = 0; page < TutorialPages; ++page) {
    Kit::Picture(*information._pictures->Content(), fmt::format("Tutorial/page_{}", page), At({}, {}));
  }
  Node& links = Kit::Row(window, BottomBand(68, 20), 24);
  information.Guard(Kit::MenuButton(links, "よくある質問", "link", At({}, {290, 68}), Palette::Teal),
                    [&information] { information.OpenFAQDialog(); });
  information.Guard(Kit::MenuButton(links, "ライセンス", "document", At({}, {290, 68}), Palette::Teal),
                    [&information] { information.Start(information.OpenLicenseDialog()); });
  return information;
}

}  // namespace KELMO_APP::UI
