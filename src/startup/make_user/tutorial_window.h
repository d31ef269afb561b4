#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::MakeUser {

/// A row of cards, of which one shows.
class TutorialSlider : public Component {
 public:
  explicit TutorialSlider(std::vector<Ref<Node>> cards) : _cards(std::move(cards)) {}

  int Page() const { return _page; }
  int MaxPage() const { return static_cast<int>(_cards.size()); }
  bool HasPage(int page) const { return page >= 0 && page < MaxPage(); }
  void SetPage(int page);
  /// -1 goes back a page, and 1 on.
  Task<> Slide(int direction);

 private:
  void OnCreate() override { SetPage(_page); }

  std::vector<Ref<Node>> _cards;
  int _page = 0;
};

/// The pages that teach a new player the game. It can be closed once the last has been reached.
class TutorialWindow : public Component {
 public:
  static constexpr int MaxPage = 3;

  static TutorialWindow& Build(Node& node);

  void Show(Action closeAction);
  void Close();
  Task<> Slide(int direction);

 private:
  static constexpr float ScaleTime = 0.1f;

  void SetControlsActive(bool isActive);

  Ref<Node> _window;
  Ref<Node> _contents;
  Ref<TutorialSlider> _slider;
  Ref<Node> _flick;
  Ref<Node> _leftButton;
  Ref<Node> _rightButton;
  Ref<Node> _closeButton;
  std::vector<Ref<Node>> _markers;  // Each is the lit look of its page's dot.
  Action _closeAction;
};

}  // namespace KELMO_APP::Scene::MakeUser
