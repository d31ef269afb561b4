#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Tutorial {

/// Pages through an event's help pictures on three cards: the page before, the one on show and the one after.
class TutorialSlider : public Component {
 public:
  static constexpr float SlideTime = 0.2f;

  static TutorialSlider& Build(Node& node);

  /// Downloads the pictures unless they are cached; one that fails is left out. There are `count` pages however many
  /// pictures arrive: those past the last picture show none.
  Task<> Initialize(std::string id, std::string url, int count);
  void Show();
  Task<> Slide(int direction);

  int Page() const { return _page; }
  bool HasPage(int page) const { return page >= 0 && page < _maxPage; }

 private:
  static constexpr int Senter = 1;

  static Task<> GetTutorial(std::string id, std::string url, int count);
  void SetPage();

  std::array<Ref<Image>, 3> _cards;  ///< Each lies in the middle of the node that slides.
  std::vector<Sprite> _textures;
  int _page = 0;
  int _maxPage = 0;
};

/// An event's help.
class TutorialWindow : public Component {
 public:
  static constexpr float ScaleTime = 0.1f;

  static TutorialWindow& Build(Node& node);

  /// The page markers are made the first time only.
  Task<> Initialize(std::string id, std::string url, int count);
  /// Opens on the first page; an event without pages still gets the empty window, to close again.
  void Show();

 private:
  void Close();
  Task<> Slide(int direction);
  void ShowControls(bool isShown);
  // Parts of the template.
  void AddMarker();
  void MarkPage(int page);

  Ref<Node> _root;
  Ref<Node> _window;
  Ref<Node> _contents;
  Ref<TutorialSlider> _slider;
  Ref<Node> _flick;
  Ref<Node> _leftButton;
  Ref<Node> _rightButton;
  Ref<Node> _toggles;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Tutorial
