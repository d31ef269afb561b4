/*
 * Puts a play's result into the window: Initialize sets the option icons at once, while
 * AppendTally queues the score, the figures and the gauge to count up one after another.
 */
#include "play/result/result_window.h"

#include "common/options/melody_play_setting_utility.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

void ResultWindow::Initialize(bool isHiScore, const ResultScoreParameter& parameter) {
  SetResult(isHiScore, parameter);
  for (std::size_t i = 0; i < _optionIcons.size(); ++i) {
    const auto group = MelodyPlaySettingDefine::Groups[i];
    const int choice = MelodyPlaySettingUtility::GetOption(group, parameter.Options);
    // An icon shows only for a choice other than 0.
    _optionIcons[i]->SetSprite(IconTextureHolder::GetIcon(group, choice)).GetNode().SetActive(choice != 0);
  }
}

void ResultWindow::AppendTally(const Sequence& sequence) {
  const auto showScore = [this](int value) { _score->SetText(std::to_string(value)); };
  sequence.Append(ScoreTween(_parameter.Score, showScore, [this] { ShowHiScore(); }));
  for (const Figure& figure : _figures) {
    // The entry is captured by copy, because the tween runs after the loop has ended. With the
    // unit %, a value of 87 reads 87%.
    const auto show = [figure](int value) { figure.text->SetText(fmt::format("{}{}", value, figure.unit)); };
    sequence.Append(ScoreTween(_parameter.*figure.value, show));
  }
  sequence.Append(GaugeTween());
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
