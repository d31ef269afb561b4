#pragma once

#include "common/days_left/days_left.h"
#include "common/event/contents_panel_base.h"
#include "events/map/event_sound_player.h"
#include "events/map/stage_rules.h"
#include "framework/dialog/dialog_base.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details {

/// The window of a stage's details.
class DetailsContentsPanel : public ContentsPanelBase {
 public:
  static DetailsContentsPanel& Build(Node& window);

  /// An empty date hides the days left.
  void SetUp(const KelmoMelodyAttribute& melody, const std::string& date, bool isVertical);
  /// The same without the animation.
  void OpenFromStarted(const KelmoMelodyAttribute& melody, const std::string& date);
  /// Ignored while it animates.
  void Close(Action onCompleted);

 private:
  PanelAnimationAttribute SelectPanelAnimation() const override;
  void SetMelody(const KelmoMelodyAttribute& melody, const std::string& date);
  void MoveParts(Vec2 title, Vec2 daysLeft, float seconds);

  Ref<Node> _melodyTitle;
  Ref<DaysLeftOwner> _daysLeftOwner;
  bool _isVertical = false;
};

/// The button that plays a stage. It shows the stage's course, and a crown once the stage is cleared.
class MelodyDifficultyPanel : public Component {
 public:
  static constexpr double BlinkSeconds = 1.5;

  static MelodyDifficultyPanel& Build(Node& node, Sound::EventSoundPlayer& soundPlayer);
  void SetDifficulty(const KelmoMelodyAttribute& melody, Stage stage);

 private:
  void OnDisable() override { _blink.Stop(); }
  /// Part of the template.
  void ShowCourse(MelodyDifficulty difficulty, int level);
  void ShowBranch(bool isShown);
  void OnClick();
  Task<> Play(Stage stage);

  Ref<Node> _difficultyStar;
  Ref<Image> _difficultySymbol;
  Ref<Text> _difficultyLabel;
  Ref<Node> _branch;
  Ref<Node> _crown;
  Ref<Sound::EventSoundPlayer> _soundPlayer;

  Stage _eventData;
  Handle _blink;
  Handle _starting;
};

/// What a stage asks for and pays, with the two ways to clear it: by playing, or with points.
class EventMelodyDetailsPanel : public Component {
 public:
  static EventMelodyDetailsPanel& Build(Node& node, Sound::EventSoundPlayer& soundPlayer);

  void SetUp(const std::shared_ptr<KelmoMelodyAttribute>& melody, Stage stage, const std::string& date,
             bool isVertical);
  void OpenFromStarted(const std::shared_ptr<KelmoMelodyAttribute>& melody, Stage stage, const std::string& date);

 private:
  struct ClearTarget {
    Ref<Node> _rowObject;
    Ref<Text> _target;
    Ref<Text> _score;
  };

  void Initialize(const KelmoMelodyAttribute& melody, Stage stage);
  /// Part of the template: the fewer the targets, the larger their rows.
  void ArrangeTargets();
  void OnClickCloseArea();

  void OnClickSkip();
  void ShowSkipDialog(std::string message, std::vector<MutableButtonElementParameter> buttons, int fontSize) const;
  Task<> CheckStageSkip(Stage stage);
  static Task<> StageSkip(Stage stage);

  Ref<Node> _window;
  Ref<DetailsContentsPanel> _contentsPanel;
  Ref<MelodyDifficultyPanel> _difficultyPanel;
  std::array<ClearTarget, 4> _clearTargets;
  Ref<Text> _getPoint;
  Ref<Button> _skipButton;
  Ref<Sound::EventSoundPlayer> _soundPlayer;

  Stage _data;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::Details
