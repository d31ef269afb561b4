#pragma once

#include "common/result/result_sound_player.h"
#include "data/song/result_score_parameter.h"
#include "framework/style/kit.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// The soul gauge as a row of cells, of which those past the course's clear line stand taller.
class ResultGauge : public Component {
 public:
  static constexpr int GaugeGridCount = 50;
  static constexpr float Max = 10000;
  static constexpr float Height = 72;

  static ResultGauge& Build(Node& node);

  /// Which of the three clear lines a course has.
  static constexpr int GetMeter(int course) { return course <= 0 ? 0 : course <= 2 ? 1 : 2; }
  static constexpr int CellsFor(float gauge) {
    return static_cast<int>(std::clamp(gauge, 0.f, Max)) * GaugeGridCount / static_cast<int>(Max);
  }

  void SetCourse(int course);
  int Value() const { return _value; }
  void SetValue(int cells);
  /// Lights the flame at the end.
  void SetFull(bool isFull);
  bool IsFull() const { return _effect->IsActive(); }

 private:
  std::vector<Ref<Image>> _cells;
  Ref<Node> _clearLabel;
  Ref<Image> _icon;
  Ref<Node> _effect;
  int _clearCell = 0;
  int _value = 0;
};

/// What the tally windows of a song and of an event stage share: figures that roll up digit by digit, the gauge, the
/// two marks, and a tap that skips to the end.
class ResultWindowBase : public Component {
 public:
  static constexpr float AnimationMinTime = 0.2f;
  static constexpr float AnimationMaxTime = 1;
  static constexpr float TimeCount = 100;
  static constexpr Vec2 HiScoreSize{250, 52};
  static constexpr Vec2 FullComboSize{440, 84};

  void StartShowScore() { Start(ShowScore()); }
  /// Fires when the tally has ended or was skipped; a late subscriber still hears it.
  const Observable<>& ShowObservable() const { return _showSubject; }
  void Skip() { std::exchange(_sequence, {}).Kill(true); }
  /// Shows the banner if the play earned it, and runs the action after its call.
  void ShowFullCombo(Action onCompleted);

 protected:
  /// Where a template wants the shared parts, on this component's node.
  struct Layout {
    Box gauge;
    Box hiScore;
    Box fullCombo;
    Box skipHint;
  };

  /// For a template, after it has built the rest.
  void BuildParts(ResultSoundPlayer& soundPlayer, const Layout& layout);
  void SetResult(bool isHiScore, ResultScoreParameter parameter);

  /// Appends the window's tweens in the order in which they play.
  virtual void AppendTally(const Sequence& sequence) = 0;
  /// Rolls each digit in turn, the units first, with the ticking sound.
  Tween ScoreTween(int end, std::function<void(int)> show, Action onComplete = {});
  Tween GaugeTween();
  /// The badge and its call, if the score is a new best.
  void ShowHiScore();
  /// Makes a hidden mark spring into view.
  static void Pop(Node& mark);

  ResultScoreParameter _parameter;

 private:
  Task<> ShowScore();
  Tween Ticking(Tween count, Action onComplete);

  Ref<ResultSoundPlayer> _soundPlayer;
  Ref<ResultGauge> _gauge;
  Ref<Node> _hiScore;
  Ref<Node> _fullCombo;
  Ref<Node> _skipButton;
  bool _isHiScore = false;
  Sequence _sequence;
  OneShot<> _showSubject;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
