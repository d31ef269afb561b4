#pragma once

#include "kelmocore/chart.h"

namespace kelmocore {

/// What a course asks of the player.
struct CourseRules {
  float perfectMs, goodMs, missMs;  ///< Half-widths of the judgement windows.
  double clearGauge;
  double fillShare;    ///< The share of the notes whose Perfects fill the gauge.
  double missPenalty;  ///< In Perfects.

  /// A course outside 0 to 3 counts as the nearest.
  static const CourseRules& Of(int course);
};

/// Score, combo, gauge and accuracy of one play, scaled to its chart.
class Tally {
 public:
  Tally(const Chart& chart, const CourseRules& rules);

  /// Counts the judgement of a normal note.
  void Count(HitResultTypes result);
  void AddPoints(int points);
  int PointsFor(HitResultTypes result) const;
  int MaxPoint() const { return _maxPoint; }

  /// Percent since the last restart, a Good counting half; 100 while nothing was judged.
  int Accuracy() const;
  void RestartAccuracy() { _judged = _halves = 0; }

  /// The score record, but for its route and go-go.
  ScoreParameter Score() const;

 private:
  int _perfectPoints = 0, _maxPoint = 0;
  double _perfectGain = 0, _goodGain = 0, _missLoss = 0;
  int _score = 0, _combo = 0, _maxCombo = 0;
  double _gauge = 0;
  int _judged = 0, _halves = 0;
};

}  // namespace kelmocore
