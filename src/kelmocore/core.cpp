/*
 * Holds a decoded chart and the one Performance built from it, and passes calls on to that.
 * CreateCore comes first, as it forgets the chart and the callback; SetCodeData then decodes a
 * chart, and SetOptions or SetBehavior builds the performance that UpdateCore steps. Creating or
 * loading again drops the play under way.
 */
#include "kelmocore/core.h"

#include <algorithm>

#include "kelmocore/arrangement.h"
#include "kelmocore/performance.h"

namespace kelmocore {

Core::Core() = default;
Core::~Core() = default;

void Core::CreateCore(int course) {
  Destroy();
  _course = course;
  _onHit = nullptr;
}

void Core::SetCodeData(int size, const void* data) {
  Destroy();
  // The old chart is gone by now, so a FormatError leaves the core empty. A negative size counts
  // as 0.
  _chart = Chart::Decode({static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(std::max(size, 0))});
}

void Core::SetBehavior() { SetOptions(0, nullptr); }

void Core::SetHitResult(std::function<void(HitResultParameter)> callback) { _onHit = std::move(callback); }

void Core::SetOptions(int options, const std::function<int(int)>& random) {
  if (_chart.passages.empty()) return;
  // The options work on a copy, so a later call starts again from the chart as decoded.
  Chart chart = _chart;
  SwapNotes(chart.notes, options, random);
  ChooseSyllables(chart.notes);
  _performance = std::make_shared<Performance>(std::move(chart), _course);
}

NoteType Core::CheckNextNote(float timeMs) const {
  return _performance ? _performance->NextNote(timeMs) : NoteType::None;
}

bool Core::UpdateCore(int input, float timeMs) {
  // Held here, as the callback may destroy the core.
  const std::shared_ptr<Performance> performance = _performance;
  if (!performance) return false;
  for (const HitResultParameter& result : performance->Step(input, timeMs)) {
    // If the callback replaces or destroys the performance, the rest of this step's results are
    // held back.
    if (_onHit && _performance == performance) _onHit(result);
  }
  return performance->HasEnded();
}

ScoreParameter Core::GetScore() const { return _performance ? _performance->Score() : ScoreParameter{}; }

float Core::GetTempo() const { return _performance ? _performance->Tempo() : 0; }

void Core::GetNoteArray(NoteDrawParameter* notes, int* size, int capacity) const {
  const std::span out(notes, std::max(capacity, 0));
  *size = _performance ? static_cast<int>(_performance->ListNotes(out)) : 0;
}

void Core::GetNoteArrayExtra(NoteDrawParameter* notes, int* size, int capacity) const {
  GetNoteArray(notes, size, capacity);
}

int Core::GetBranchPoint() const { return _performance ? _performance->Accuracy() : 0; }

MusicScoreInfo Core::GetInfo() const { return _performance ? _performance->Info() : MusicScoreInfo{}; }

// The course and the callback are kept.
void Core::Destroy() {
  _performance.reset();
  _chart = {};
}

}  // namespace kelmocore
