#include "kelmocore/tally.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmocore {
namespace {

constexpr double FullGauge = 10'000;
constexpr double FullScore = 1'000'000;
constexpr int MaxScore = 99'999'999;

constexpr std::array<CourseRules, 4> Courses{{
    {50, 110, 140, 6000, 0.60, 0.5},
    {50, 110, 140, 7000, 0.68, 0.8},
    {35, 85, 120, 7000, 0.74, 1.2},
    {35, 85, 120, 8000, 0.78, 1.6},
}};

/// The normal notes of the high routes, where a flawless play goes. A big one counts twice, for its bonus.
int ScoreShares(const Chart& chart) {
  int shares = 0;
  for (const Note& note : chart.notes) {
    if (IsNormal(note.type) && (note.fork == NoFork || note.route == RouteCount - 1)) shares += IsBig(note.type) + 1;
  }
  return shares;
}

/// The fewest normal notes that any way through the forks meets.
int FewestNotes(const Chart& chart) {
  int count = 0;
  std::vector<std::array<int, RouteCount>> forks(chart.forks.size());
  for (const Note& note : chart.notes) {
    if (IsNormal(note.type)) ++(note.fork == NoFork ? count : forks[note.fork][note.route]);
  }
  for (const auto& routes : forks) count += std::ranges::min(routes);
  return count;
}

}  // namespace

const CourseRules& CourseRules::Of(int course) { return Courses[std::clamp<int>(course, 0, Courses.size() - 1)]; }

Tally::Tally(const Chart& chart, const CourseRules& rules) {
  const int shares = ScoreShares(chart);
  _perfectPoints = 10 * static_cast<int>(std::ceil(FullScore / std::max(shares, 1) / 10));
  _maxPoint = _perfectPoints * shares;

  // Goods alone reach the clear line, so any play without a miss clears; even one with nothing to hit.
  const int notes = FewestNotes(chart);
  _goodGain = (rules.clearGauge + 1) / std::max(notes, 1);
  _perfectGain = FullGauge / rules.fillShare / std::max(notes, 1);
  _missLoss = _perfectGain * rules.missPenalty;
  if (notes == 0) _gauge = rules.clearGauge;
}

void Tally::Count(HitResultTypes result) {
  const bool isPerfect = result == HitResultTypes::Perfect;
  ++_judged;
  if (isPerfect || result == HitResultTypes::Good) {
    _halves += isPerfect ? 2 : 1;
    _maxCombo = std::max(_maxCombo, ++_combo);
    _gauge = std::min(FullGauge, _gauge + (isPerfect ? _perfectGain : _goodGain));
  } else {
    _combo = 0;
    _gauge = std::max(0.0, _gauge - _missLoss);
  }
}

void Tally::AddPoints(int points) { _score = std::min(MaxScore, _score + points); }

int Tally::PointsFor(HitResultTypes result) const {
  if (result == HitResultTypes::Perfect) return _perfectPoints;
  return result == HitResultTypes::Good ? _perfectPoints / 20 * 10 : 0;
}

int Tally::Accuracy() const { return _judged == 0 ? 100 : 50 * _halves / _judged; }

ScoreParameter Tally::Score() const {
  return {.score = _score, .combo = _combo, .maxCombo = _maxCombo, .tamashii = static_cast<float>(_gauge)};
}

}  // namespace kelmocore
