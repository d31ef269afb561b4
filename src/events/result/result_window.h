#pragma once

#include "common/result/result_window_base.h"
#include "events/map/stage_rules.h"

namespace KELMO_APP::Scene::EventResult {

/// Counts up how a play did against its stage's targets: the gauge first, then a row for each target.
class ResultWindow : public MelodyPlayResult::ResultWindowBase {
 public:
  using Result = MelodyPlayResult::ResultScoreParameter;

  static constexpr float PanelMove = 100;

  static ResultWindow& Build(Node& node, MelodyPlayResult::ResultSoundPlayer& soundPlayer);
  /// A row's figure beside its target.
  static std::string GetNormaData(int value, const StageTarget& target);

  void Initialize(bool isHiScore, const CollaboEventMelodyData& stage, const Result& result);

 private:
  struct TargetText {
    Ref<Node> _panel;
    Ref<Text> _target;
    Ref<Text> _count;
  };

  void AppendTally(const Sequence& sequence) override;
  Tween TargetTween(std::size_t row);
  Tween NormaClearTween(std::size_t row);
  void FinishRow(std::size_t row);
  /// Part of the template: where the rows start from.
  void Arrange();

  std::array<TargetText, 5> _targetTexts;
  Ref<Node> _panel;
  std::vector<StageTarget> _targets;
};

}  // namespace KELMO_APP::Scene::EventResult
