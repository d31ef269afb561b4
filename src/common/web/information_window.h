#pragma once

#include "common/web/web_view_host.h"
#include "framework/input/back_key.h"

namespace KELMO_APP::UI {

/// A scene's own window around a built-in page. It pops open, and its buttons wait for the page.
class PageWindowBase : public Component {
 public:
  void Close();
  const Observable<>& OpenObservable() const { return _openSubject; }
  const Observable<>& CloseObservable() const { return _closeSubject; }

 protected:
  /// For a template: covers the node's parent, and gives the window. The page lies within `pageInsets` of its edges.
  Node& BuildFrame(Insets pageInsets, float fadeSeconds);
  /// Runs the action only while the window is ready, and makes it busy.
  void Guard(Button& button, Action action);

  void Open();
  /// Shows the content afresh. The buttons are usable once it is there.
  virtual void CreateContent() = 0;
  void SetEnabledButtons(bool isEnabled);

  Ref<Text> _title;
  Ref<WebViewHost> _host;

 private:
  Task<> CloseAsync();

  Ref<Node> _window;
  std::vector<Ref<Button>> _buttons;
  bool _isCloseButtonPush = false;
  Subject<> _openSubject;
  Subject<> _closeSubject;
};

enum class InformationWindowType { Tutorial = 0, MelodyPlay = 1, Stamp = 3 };

/// Explains the game, by the tutorial's pictures or by a built-in page.
class InformationWindow : public PageWindowBase {
 public:
  /// Covers the node's parent. `hasLinks` adds the FAQ and licence buttons.
  static InformationWindow& Build(Node& node, bool hasLinks);

  void Show(InformationWindowType type);

 private:
  /// The number of this game's list on the FAQ site.
  static constexpr const char* FAQNumber = "182";
  static std::string FAQUrl();

  void CreateContent() override;
  void ScrollPicturesToStart();
  /// Shows the content afresh after a question or the licence, with the buttons usable at once.
  void Rebuild();
  void OpenFAQDialog();
  Task<> OpenLicenseDialog();

  InformationWindowType _type = InformationWindowType::Tutorial;
  std::map<InformationWindowType, std::string> _titles;
  Ref<ScrollView> _pictures;
};

}  // namespace KELMO_APP::UI
