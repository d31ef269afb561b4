/*
 * Plays a chart one step at a time and judges the hits. Step moves the clock on, settles forks,
 * drops notes that are too late, and only then strikes, so a hit meets the notes still open at the
 * new time. Judgements go through Report, which feeds the tally and the list handed back; a
 * second-hand bonus goes to the tally alone. The cursors for open notes, visible notes and
 * passages only move forward, which rests on the lists being in order of time.
 */
#include "kelmocore/performance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelmocore {
namespace {

constexpr float LaneEntry = 0.95f, LaneExit = -0.25f;
constexpr float SecondHandMs = 70;
constexpr float HalfFrameMs = 8.4f;
constexpr int RollPoints = 100, BurstPoints = 1000;

// Rows are the route left and columns the route taken, so low to high gives 1 and high to low
// gives 4.
constexpr int BranchPatterns[RouteCount][RouteCount] = {{-1, 0, 1}, {2, -1, 3}, {4, 5, -1}};

float EndOf(const Note& note) { return note.time + note.duration; }
bool IsRunning(const Note& note, float time) { return IsLong(note.type) && note.time <= time && time <= EndOf(note); }

}  // namespace

Performance::Performance(Chart chart, int course)
    : _chart(std::move(chart)),
      _rules(CourseRules::Of(course)),
      _tally(_chart, _rules),
      _progress(_chart.notes.size()) {
  // Walks backwards to keep the earliest entry of this note and all later ones. A slow note at
  // 5000 ms with speed 0.0005 enters at 3000, before a fast one at 4000 with speed 0.002, which
  // enters at 3500; both then hold 3000. That lets ListNotes stop early without losing a slow note
  // behind a fast one.
  float firstEntry = std::numeric_limits<float>::infinity();
  for (std::size_t index = _progress.size(); index-- > 0;) {
    const Note& note = _chart.notes[index];
    _progress[index].firstEntry = firstEntry = std::min(firstEntry, note.time - 1 / note.speed);
  }
  _routes.reserve(_chart.forks.size());
  // At worst one step drops every note and takes a hit on the face and one on the rim.
  _results.reserve(_chart.notes.size() + 2);
}

std::span<const HitResultParameter> Performance::Step(int input, float time) {
  _results.clear();
  // A NaN or infinite time keeps the clock where it is.
  if (std::isfinite(time)) _time = std::max(_time, time);
  SettleForks();
  Expire(_time);
  if (input & (InputType::Don | InputType::StrongDon)) Strike(true, input & InputType::StrongDon);
  if (input & (InputType::Katsu | InputType::StrongKatsu)) Strike(false, input & InputType::StrongKatsu);

  const auto& notes = _chart.notes;
  while (_firstVisible < notes.size() && Position(notes[_firstVisible], EndOf(notes[_firstVisible])) <= LaneExit) {
    ++_firstVisible;
  }
  while (_passage + 1 < _chart.passages.size() && _chart.passages[_passage + 1].time <= _time) ++_passage;
  // Waits for a step without judgements, so the end never comes in the same step as a result.
  if (_time >= _chart.length && _firstOpen == notes.size() && _results.empty()) _hasEnded = true;
  return _results;
}

/// Until its fork is settled, the route being played is taken to go on.
bool Performance::IsOnRoute(const Note& note) const {
  return note.fork == NoFork || note.route == (note.fork < std::ssize(_routes) ? _routes[note.fork] : _route);
}

bool Performance::IsOpen(std::size_t index) const {
  const Note& note = _chart.notes[index];
  const NoteState state = _progress[index].state;
  return note.type != NoteType::Border && (state == NoteState::Idle || state == NoteState::Active) && IsOnRoute(note);
}

void Performance::SettleForks() {
  while (_routes.size() < _chart.forks.size() && _chart.forks[_routes.size()].time <= _time) {
    const Fork& fork = _chart.forks[_routes.size()];
    // Misses up to the fork must count in its accuracy, even if one step jumps far past it.
    Expire(fork.time);
    const int accuracy = _tally.Accuracy();
    const int route = accuracy >= fork.highAccuracy ? 2 : accuracy >= fork.middleAccuracy ? 1 : 0;
    if (route != _route) _branchPattern = BranchPatterns[_route][route];
    _routes.push_back(_route = route);
    _tally.RestartAccuracy();
  }
}

void Performance::Expire(float time) {
  // Notes ahead of the time stop the loop before the route check, so a note is passed over for its
  // route only once its fork is settled.
  for (; _firstOpen < _chart.notes.size(); ++_firstOpen) {
    const Note& note = _chart.notes[_firstOpen];
    if (note.time > time) return;
    if (!IsOpen(_firstOpen)) continue;
    if (IsLong(note.type) ? time <= EndOf(note) : time - note.time <= _rules.missMs) return;
    // A roll keeps its state, so that its tail stays on the lane.
    if (!IsRoll(note.type)) _progress[_firstOpen].state = NoteState::Drop;
    if (IsNormal(note.type)) Report(_firstOpen, HitResultTypes::Drop, 0, 0);
  }
}

void Performance::Strike(bool isDon, bool isStrong) {
  // After a big note hit with one hand, the next hit of that colour uses up the owed bonus. If
  // strong and within the 70 ms it only adds the points; otherwise it goes on as an ordinary hit.
  if (_owedBonus && _owedBonus->isDon == isDon) {
    const OwedBonus owed = *_owedBonus;
    _owedBonus.reset();
    if (isStrong && _time <= owed.deadline) return _tally.AddPoints(owed.points);
  }
  if (const auto target = FindTarget(isDon)) {
    IsLong(_chart.notes[*target].type) ? StrikeLong(*target, isStrong) : StrikeNormal(*target, isStrong);
  }
}

/// The earliest note that the hit would score on, else the earliest that it would miss. One note struck too late
/// therefore does not spoil the rest of a run.
std::optional<std::size_t> Performance::FindTarget(bool isDon) const {
  std::optional<std::size_t> missed;
  for (std::size_t index = _firstOpen; index < _chart.notes.size(); ++index) {
    const Note& note = _chart.notes[index];
    if (note.time - _time > _rules.missMs) break;
    if (!IsOpen(index)) continue;
    // A katsu hit can score on a running roll but not on a balloon.
    if (IsRunning(note, _time) && (isDon || IsRoll(note.type))) return index;
    if (!(isDon ? IsDon(note.type) : IsKatsu(note.type))) continue;
    if (std::abs(note.time - _time) <= _rules.goodMs) return index;
    if (!missed) missed = index;
  }
  return missed;
}

void Performance::StrikeNormal(std::size_t index, bool isStrong) {
  const Note& note = _chart.notes[index];
  const float error = std::abs(note.time - _time);
  const HitResultTypes result = error <= _rules.perfectMs ? HitResultTypes::Perfect
                                : error <= _rules.goodMs  ? HitResultTypes::Good
                                                          : HitResultTypes::Miss;
  const int points = _tally.PointsFor(result);
  if (IsBig(note.type) && !isStrong) _owedBonus = OwedBonus{IsDon(note.type), _time + SecondHandMs, points};
  // Set before Report, which copies the state into the result.
  _progress[index].state = NoteState::End;
  Report(index, result, points, IsBig(note.type) && isStrong ? points : 0);
}

void Performance::StrikeLong(std::size_t index, bool isStrong) {
  const Note& note = _chart.notes[index];
  Progress& progress = _progress[index];
  // Rolls written by the compiler have a norma of 0, which the raised count does not equal, so
  // they go on to their end. With a norma of 5 the fifth hit bursts the balloon and gives 100 +
  // 1000 points.
  const bool bursts = ++progress.hits == note.norma;
  progress.state = bursts ? NoteState::End : NoteState::Active;
  const int strongBonus = isStrong && note.type == NoteType::BigRepeated ? RollPoints : 0;
  Report(index, HitResultTypes::Perfect, RollPoints, bursts ? BurstPoints : strongBonus);
}

void Performance::Report(std::size_t index, HitResultTypes result, int points, int bonus) {
  const Note& note = _chart.notes[index];
  if (IsNormal(note.type)) _tally.Count(result);
  _tally.AddPoints(points + bonus);
  _results.push_back(
      {result, note.type, _progress[index].state, points, bonus, _progress[index].hits, note.norma, note.time});
}

NoteType Performance::NextNote(float time) const {
  for (std::size_t index = _firstOpen; index < _chart.notes.size(); ++index) {
    const Note& note = _chart.notes[index];
    // Written as a negation so that a NaN time ends the search at once.
    if (!(note.time <= time + HalfFrameMs)) break;
    if (!IsOpen(index)) continue;
    if (IsNormal(note.type) ? time - note.time <= _rules.goodMs : IsRunning(note, time)) return note.type;
  }
  return NoteType::None;
}

ScoreParameter Performance::Score() const {
  ScoreParameter score = _tally.Score();
  score.branch = _route;
  score.branchPattern = _branchPattern;
  score.isGogo = _chart.passages[_passage].isGogo != 0;
  return score;
}

MusicScoreInfo Performance::Info() const {
  // Each route of a fork has its own bar lines, so just route 0 is counted; bar lines outside
  // forks have route 0 too.
  const auto bars = std::ranges::count_if(
      _chart.notes, [](const Note& note) { return note.type == NoteType::Border && note.route == 0; });
  return {!_chart.forks.empty(), static_cast<std::uint32_t>(bars), _chart.length, _tally.MaxPoint()};
}

std::size_t Performance::ListNotes(std::span<NoteDrawParameter> out) const {
  std::size_t size = 0;
  for (std::size_t index = _firstVisible; index < _chart.notes.size() && size < out.size(); ++index) {
    const Note& note = _chart.notes[index];
    const Progress& progress = _progress[index];
    // No later note can be in view yet, so this ends the loop, while a note outside the lane or
    // off the route is merely passed over.
    if (progress.firstEntry > _time) break;
    const float position = Position(note, note.time), end = Position(note, EndOf(note));
    if (position >= LaneEntry || end <= LaneExit || !IsOnRoute(note)) continue;
    // Struck notes are listed too, with their state, and a note's index stays the same from step
    // to step.
    out[size++] = {.count = static_cast<int>(index),
                   .isNote = note.type != NoteType::Border,
                   .state = progress.state,
                   .type = note.type,
                   .position = position,
                   .end = end,
                   .justTime = note.time,
                   .durationTime = note.duration,
                   .extraData = progress.hits};
  }
  return size;
}

}  // namespace kelmocore
