#pragma once

#include "common/result/result_sound_player.h"
#include "events/map/stage_rules.h"

namespace KELMO_APP::Scene::EventResult {

/// Counts up how a play did against its stage's targets: the gauge first, then a row for each target.
class ResultWindow : public Component {
 public:
  using Result = MelodyPlayResult::ResultScoreParameter;

  static constexpr float AnimationMinTime = 0.2f;
  static constexpr float AnimationMaxTime = 1;
  static constexpr float TimeCount = 100;
  static constexpr int GaugeGridCount = 50;
  static constexpr float PanelMove = 100;

  /// A tap on `skipButton` ends the count at once.
  static ResultWindow& Build(Node& node, Button& skipButton, MelodyPlayResult::ResultSoundPlayer& soundPlayer);
  /// A row's figure beside its target.
  static std::string GetNormaData(int value, const StageTarget& target);

  void Initialize(bool isHiScore, const CollaboEventMelodyData& stage, const Result& result);
  /// Ends when everything shows its final figure.
  Task<> ShowScore();
  /// Ends with its call.
  Task<> ShowFullCombo();

 private:
  struct TargetText {
    Ref<Node> _panel;
    Ref<Text> _target;
    Ref<Text> _count;
    Ref<Node> _check;
  };

  Task<> Count();
  Task<> GaugeTween();
  Task<> TargetTween(int row);
  void FinishRow(int row);
  int GaugeCells() const;
  /// Where the rows stand once `row` is in view.
  float PanelY(int row) const;

  // Parts of the template.
  void Arrange();
  void ShowCells(int cells);
  void ShowFullGauge();
  void ShowHiScore(int row);

  Ref<Node> _fullCombo;
  Ref<Node> _hiScore;
  std::vector<Ref<Image>> _cells;
  Ref<Node> _clearLine;
  Ref<Image> _icon;
  Ref<Node> _effect;
  std::array<TargetText, 5> _targetTexts;
  Ref<Node> _panel;
  Ref<Button> _skipButton;
  Ref<MelodyPlayResult::ResultSoundPlayer> _soundPlayer;

  Result _parameter;
  std::vector<StageTarget> _targets;
  bool _isHiScore = false;
  float _panelStart = 0;
  int _finishedRows = 0;
  Object _sequence;  ///< Owns the running count.
};

}  // namespace KELMO_APP::Scene::EventResult
