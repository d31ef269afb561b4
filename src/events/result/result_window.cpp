/*
 * Shows a play's figures against the stage's targets. `Initialize` settles the list of targets and
 * fills the rows with zero counts; `AppendTally` then queues the gauge and a tween per row,
 * scrolling the panel as it goes. `_targets` and `_targetTexts` share their row index, and
 * `_targets` is never the longer.
 */
#include "events/result/result_window.h"

namespace KELMO_APP::Scene::EventResult {

std::string ResultWindow::GetNormaData(int value, const StageTarget& target) {
  // The first entry has no place for the target's count, so a value of 500 reads "500 点" and the
  // count is ignored.
  constexpr std::array formats{"{} 点",     "",        "{} / {} コンボ", "{} / {} 点",
                               "{} / {} %", "{} / {}", "{} / {}",        "{} / {}"};
  const auto index = static_cast<std::size_t>(target.Type);
  return index < formats.size() ? fmt::format(fmt::runtime(formats[index]), value, target.Count) : "";
}

void ResultWindow::Initialize(bool isHiScore, const CollaboEventMelodyData& stage, const Result& result) {
  SetResult(isHiScore, result);
  _targets = stage.Targets;
  // A stage without a score target gets a default one in front, which moves the others down a row.
  if (std::ranges::count(_targets, ClearTargetType::Score, &StageTarget::Type) == 0) _targets.emplace(_targets.begin());
  // Drops what does not fit: five targets plus the added one make six, and the last is cut.
  _targets.resize(std::min(_targets.size(), _targetTexts.size()));

  for (std::size_t row = 0; row < _targetTexts.size(); ++row) {
    const TargetText& texts = _targetTexts[row];
    // Hides spare rows, and skips them because `_targets` has no entry at that index.
    if (!texts._panel->SetActive(row < _targets.size()).IsActive()) continue;
    texts._target->SetText(GetClearTargetLabel(_targets[row].Type));
    texts._count->SetText(GetNormaData(0, _targets[row]));
  }
  Arrange();
}

void ResultWindow::AppendTally(const Sequence& sequence) {
  sequence.Append(GaugeTween());
  // Followed in a local because the moves are queued before they run. From -200, five rows get the
  // goals -100, 0 and 100.
  float y = _panel->Position().y;
  for (std::size_t row = 0; row < _targets.size(); ++row) {
    if (row >= 2) sequence.Append(MoveYTo(*_panel, y += PanelMove, AnimationMinTime));
    sequence.Append(_targets[row].Type == ClearTargetType::Norma ? NormaClearTween(row) : TargetTween(row));
  }
}

Tween ResultWindow::TargetTween(std::size_t row) {
  const auto show = [this, row](int value) { _targetTexts[row]._count->SetText(GetNormaData(value, _targets[row])); };
  return ScoreTween(GetTargetScore(_targets[row].Type, _parameter), show, [this, row] { FinishRow(row); });
}

Tween ResultWindow::NormaClearTween(std::size_t row) {
  const auto show = [this, row] {
    _targetTexts[row]._count->SetText(_parameter.IsClear ? "達成" : "未達成");
    FinishRow(row);
  };
  // The verdict appears halfway through, with equal pauses before and after.
  return Sequence(*this).AppendInterval(AnimationMaxTime / 2).AppendCallback(show).AppendInterval(AnimationMaxTime / 2);
}

void ResultWindow::FinishRow(std::size_t row) {
  const ClearTargetType type = _targets[row].Type;
  // The high score mark waits until the row that counts the score has finished.
  if (type == ClearTargetType::Dummy || type == ClearTargetType::Score) ShowHiScore();
}

}  // namespace KELMO_APP::Scene::EventResult
