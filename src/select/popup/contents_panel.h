#pragma once

#include "common/days_left/days_left.h"
#include "select/namespaces.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels {

/// What a pop-up shows. It grows out of the list's row, and only then do its controls fade in and take touches.
class ContentsPanel : public Component {
 public:
  static constexpr float AnimationTime = 0.1f;

  void SetUp(const KelmoMelodyAttribute& melody, const std::string& date);
  void OpenFromStarted(const KelmoMelodyAttribute& melody, const std::string& date);
  /// Ignored while an animation runs.
  void Close(Action onCompleted);
  void ForceClose();

  Vec2 PanelSize() const { return GetNode().Size(); }
  /// Also while it is closed.
  bool IsAnimationRunning() const { return !_canvasGroup->BlocksRaycasts(); }

 protected:
  explicit ContentsPanel(float fadeTime) : _fadeTime(fadeTime) {}

  virtual void SetStatus(const KelmoMelodyAttribute& melody, const std::string& date) = 0;
  /// Part of the template: the geometry, from closed at 0 to open at 1.
  virtual void SetPanelAnimation(float openness);

  Ref<CanvasGroup> _canvasGroup;

 private:
  void Rest(bool isOpen);
  Tween Grow(float from, float to);

  float _fadeTime;
  Sequence _sequence;
};

/// A song: its titles and marks over the buttons of its courses.
class DifficultySelectionContentsPanel : public ContentsPanel {
 public:
  static constexpr float FadeAnimationTime = 0.2f;

  DifficultySelectionContentsPanel() : ContentsPanel(FadeAnimationTime) {}
  static DifficultySelectionContentsPanel& Build(Node& node);

  void SetFavorite(const KelmoMelodyAttribute& melody);
  void SetMaxImage(bool isMax);

  Node& CourseHolder() const { return *_difficultyPanel; }
  /// The place beside the courses for the screen's own main button.
  Node& ActionHolder() const { return *_actionHolder; }
  /// Gives that button a face.
  static Node& AddActionMark(Button& button, std::string_view icon, std::string label);
  Button& FavoriteButton() const { return *_favoriteButton; }
  Button& AuditionButton() const { return *_auditionButton; }
  Button& MaxButton() const { return *_max; }

 private:
  void SetStatus(const KelmoMelodyAttribute& melody, const std::string& date) override;
  void SetPanelAnimation(float openness) override;

  Ref<Image> _panel;
  Ref<Node> _recommendImage;
  Ref<Node> _melodyTitle;
  Ref<Text> _mainTitle;
  Ref<Text> _subTitle;
  Ref<DaysLeftOwner> _daysLeftOwner;
  Ref<Node> _new;
  Ref<Button> _favoriteButton;
  Ref<Image> _favorite;
  Ref<Button> _auditionButton;
  Ref<Button> _max;
  Ref<Image> _maxIcon;
  Ref<Node> _difficultyPanel;
  Ref<Node> _actionHolder;
};

/// The entry that picks a song at random.
class RandomContentsPanel : public ContentsPanel {
 public:
  RandomContentsPanel() : ContentsPanel(0) {}
  static RandomContentsPanel& Build(Node& node, Action onClickPick);

 private:
  void SetStatus(const KelmoMelodyAttribute& melody, const std::string& date) override;
  void SetPanelAnimation(float openness) override;

  Ref<Text> _mainTitle;
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::DifficultyPanels
