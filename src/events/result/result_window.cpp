#include "events/result/result_window.h"

#include "content/song/kelmo_core_common_constant.h"

namespace KELMO_APP::Scene::EventResult {
namespace {

bool ShowsScore(const StageTarget& target) {
  return target.Type == ClearTargetType::Dummy || target.Type == ClearTargetType::Score;
}

}  // namespace

std::string ResultWindow::GetNormaData(int value, const StageTarget& target) {
  constexpr std::array formats{"{} 点",     "",        "{} / {} コンボ", "{} / {} 点",
                               "{} / {} %", "{} / {}", "{} / {}",        "{} / {}"};
  const auto index = static_cast<std::size_t>(target.Type);
  return index < formats.size() ? fmt::format(fmt::runtime(formats[index]), value, target.Count) : "";
}

void ResultWindow::Initialize(bool isHiScore, const CollaboEventMelodyData& stage, const Result& result) {
  _isHiScore = isHiScore;
  _parameter = result;
  _targets = stage.Targets;
  if (std::ranges::count(_targets, ClearTargetType::Score, &StageTarget::Type) == 0) _targets.emplace(_targets.begin());
  _targets.resize(std::min(_targets.size(), _targetTexts.size()));

  for (std::size_t row = 0; row < _targetTexts.size(); ++row) {
    const TargetText& texts = _targetTexts[row];
    if (!texts._panel->SetActive(row < _targets.size()).IsActive()) continue;
    texts._target->SetText(GetClearTargetLabel(_targets[row].Type));
    texts._count->SetText(GetNormaData(0, _targets[row]));
  }
  Arrange();
  ShowCells(0);
}

Task<> ResultWindow::ShowScore() {
  _skipButton->GetNode().SetActive(true);
  const Handle skip = _skipButton->OnClick().Subscribe(*this, [this] { _sequence.StopActivities(); });
  co_await _sequence.Start(Count());
  skip.Stop();
  _skipButton->GetNode().SetActive(false);

  // Whatever a skip has cut short.
  const int rows = static_cast<int>(_targets.size());
  _soundPlayer->StopLoopSE();
  ShowCells(GaugeCells());
  _panel->SetY(PanelY(rows - 1));
  while (_finishedRows < rows) FinishRow(_finishedRows);
  if (_parameter.Limit >= KelmoCoreCommonConstant::MeterMax) ShowFullGauge();
}

Task<> ResultWindow::Count() {
  co_await GaugeTween();
  for (int row = 0; row < std::ssize(_targets); ++row) {
    if (const float y = PanelY(row); y != _panel->Position().y) {
      co_await Animate(_sequence, _panel->Position().y, y, AnimationMinTime, [this](float at) { _panel->SetY(at); });
    }
    if (_targets[row].Type == ClearTargetType::Norma) {
      co_await WaitSeconds(AnimationMaxTime / 2);
      FinishRow(row);
      co_await WaitSeconds(AnimationMaxTime / 2);
    } else {
      co_await TargetTween(row);
      FinishRow(row);
    }
  }
}

int ResultWindow::GaugeCells() const {
  const int gauge = static_cast<int>(std::clamp(_parameter.Limit, 0.f, KelmoCoreCommonConstant::MeterMax));
  return gauge * GaugeGridCount / static_cast<int>(KelmoCoreCommonConstant::MeterMax);
}

float ResultWindow::PanelY(int row) const { return _panelStart + PanelMove * std::max(row - 1, 0); }

Task<> ResultWindow::GaugeTween() {
  const float seconds = std::clamp(_parameter.Limit / TimeCount, AnimationMinTime, AnimationMaxTime);
  _soundPlayer->PlayCount();
  co_await Animate(_sequence, 0, GaugeCells(), seconds, [this](float cells) { ShowCells(static_cast<int>(cells)); });
  _soundPlayer->StopLoopSE();
}

Task<> ResultWindow::TargetTween(int row) {
  const StageTarget target = _targets[row];
  const std::int64_t value = std::max(GetTargetScore(target.Type, _parameter), 0);
  _soundPlayer->PlayCount();
  // Each digit rolls in turn, from the units up, beside those that have settled.
  for (std::int64_t place = 1; place == 1 || place <= value; place *= 10) {
    co_await Animate(_sequence, 0, 9, AnimationMinTime, [this, row, target, value, place](float digit) {
      _targetTexts[row]._count->SetText(GetNormaData(static_cast<int>(value % place + int(digit) * place), target));
    });
  }
  _soundPlayer->StopLoopSE();
}

void ResultWindow::FinishRow(int row) {
  const StageTarget& target = _targets[row];
  const TargetText& texts = _targetTexts[row];
  if (target.Type == ClearTargetType::Norma) {
    texts._count->SetText(_parameter.IsClear ? "達成" : "未達成");
  } else {
    texts._count->SetText(GetNormaData(GetTargetScore(target.Type, _parameter), target));
  }
  texts._check->SetActive(target.Type != ClearTargetType::Dummy && target.IsMetBy(_parameter));
  if (_isHiScore && ShowsScore(target)) {
    _soundPlayer->PlayBestScore();
    ShowHiScore(row);
  }
  _finishedRows = row + 1;
}

Task<> ResultWindow::ShowFullCombo() {
  _fullCombo->SetActive(_parameter.IsFullCombo);
  ScaleTo(_fullCombo->SetScale(0), 1, AnimationMinTime).SetEase(Ease::OutBack);
  co_await WaitSeconds(_soundPlayer->PlayFullCombo() / 1000.0);
}

}  // namespace KELMO_APP::Scene::EventResult
