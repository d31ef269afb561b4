/*
 * Runs the tally of a result screen: the subclass's tweens go into one sequence, and a coroutine
 * awaits it, lights the gauge if it is full and reports the end. `SetResult` has to come before
 * the tally, which reads what it stores. Score and gauge tweens both pass through `Ticking`, which
 * ties the looping sound to their start and end.
 */
#include "common/result/result_window_base.h"

namespace KELMO_APP::Scene::MelodyPlayResult {
namespace {

/// What a figure shows `progress` digits into its roll: the digits that have settled, under one that spins.
int RollingValue(int end, float progress) {
  // With `end` 1234 and `progress` 2.5, two digits have settled and the third shows 5: 34 + 5 *
  // 100 = 534. `place` has 64 bits because ten digits take it to 10^10, and the sum is capped
  // before it is narrowed.
  const int settled = static_cast<int>(progress);
  std::int64_t place = 1;
  for (int i = 0; i < settled; ++i) place *= 10;
  const int spinning = static_cast<int>((progress - settled) * 10);
  return static_cast<int>(std::min<std::int64_t>(end % place + spinning * place, std::numeric_limits<int>::max()));
}

}  // namespace

void ResultWindowBase::SetResult(bool isHiScore, ResultScoreParameter parameter) {
  _isHiScore = isHiScore;
  _parameter = std::move(parameter);
  _gauge->SetCourse(_parameter.Course);
}

Task<> ResultWindowBase::ShowScore() {
  const Sequence sequence(*this);
  AppendTally(sequence);
  _sequence = sequence;
  _skipButton->SetActive(true);
  co_await sequence;
  _skipButton->SetActive(false);
  _gauge->SetFull(_parameter.Limit >= ResultGauge::Max);
  _showSubject.Fire();
}

Tween ResultWindowBase::ScoreTween(int end, std::function<void(int)> show, Action onComplete) {
  const auto digits = static_cast<float>(std::to_string(end).size());
  const auto roll = [end, show](float progress) { show(RollingValue(end, progress)); };
  // One digit takes 0.2 seconds, so 1234 rolls for 0.8; linear easing gives each digit the same
  // share.
  return Ticking(Animate(*this, 0, digits, digits * AnimationMinTime, roll).SetEase(Ease::Linear), [=] {
    show(end);
    if (onComplete) onComplete();
  });
}

Tween ResultWindowBase::GaugeTween() {
  const int cells = ResultGauge::CellsFor(_parameter.Limit);
  // A limit of 50 fills in 0.5 seconds; 20 or less takes 0.2, and 100 or more takes 1.
  const float seconds = std::clamp(_parameter.Limit / TimeCount, AnimationMinTime, AnimationMaxTime);
  const auto fill = [this](float value) { _gauge->SetValue(static_cast<int>(value)); };
  return Ticking(Animate(*this, 0, cells, seconds, fill), [this, cells] { _gauge->SetValue(cells); });
}

Tween ResultWindowBase::Ticking(Tween count, Action onComplete) {
  return count.OnStart([this] { _soundPlayer->PlayCount(); }).OnComplete([this, onComplete = std::move(onComplete)] {
    onComplete();
    _soundPlayer->StopLoopSE();
  });
}

void ResultWindowBase::ShowHiScore() {
  if (!_isHiScore) return;
  _soundPlayer->PlayBestScore();
  Pop(*_hiScore);
}

void ResultWindowBase::ShowFullCombo(Action onCompleted) {
  if (_parameter.IsFullCombo) Pop(*_fullCombo);
  engine::Timer(_soundPlayer->PlayFullCombo() / 1000.0).Subscribe(*this, [onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

}  // namespace KELMO_APP::Scene::MelodyPlayResult
