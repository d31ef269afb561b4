/*
 * Rewrites note types in place, first for the swap options and then for the syllables of quick
 * runs. SwapNotes has to run before ChooseSyllables, because Opposite yields plain Don and Katsu
 * and would drop a short syllable. Both expect notes in chart order.
 */
#include "kelmocore/arrangement.h"

#include <algorithm>

namespace kelmocore {
namespace {

/// Closer than this, in lane widths, and the long syllables would overlap. Eighth notes just keep theirs.
constexpr float QuickGap = 0.12f;

NoteType Opposite(NoteType type) {
  if (IsBig(type)) return IsDon(type) ? NoteType::BigKatsu : NoteType::BigDon;
  return IsDon(type) ? NoteType::Katsu : NoteType::Don;
}

int SwapsInTen(int options) {
  // Capricious wins when both options are set.
  if (options & Option::Capricious) return 2;
  return options & Option::Random ? 5 : 0;
}

bool ShareARoute(const Note& a, const Note& b) { return a.fork != b.fork || a.route == b.route; }

}  // namespace

void SwapNotes(std::span<Note> notes, int options, const RandomSource& random) {
  const bool isContrary = options & Option::Contrary;
  const int swapsInTen = random ? SwapsInTen(options) : 0;
  for (auto first = notes.begin(); first != notes.end();) {
    const auto last = std::find_if(first, notes.end(), [&](const Note& note) { return note.fork != first->fork; });
    // Draws route by route within a fork, so the calls for one route stay together.
    for (int route = 0; route < RouteCount; ++route) {
      for (Note& note : std::span(first, last)) {
        if (note.route != route || !IsNormal(note.type)) continue;
        const bool isDrawn = swapsInTen > 0 && random(note.fork == NoFork ? 0 : route + 1) < swapsInTen;
        // The two swaps cancel out: a drawn note under Contrary keeps its type.
        if (isDrawn != isContrary) note.type = Opposite(note.type);
      }
    }
    first = last;
  }
}

void ChooseSyllables(std::span<Note> notes) {
  for (auto note = notes.begin(); note != notes.end(); ++note) {
    if (!IsNormal(note->type) || IsBig(note->type)) continue;
    const auto next = std::find_if(note + 1, notes.end(), [&](const Note& other) {
      return other.type != NoteType::Border && ShareARoute(*note, other);
    });
    // Distance is time by speed: at 0.001 a gap of 100 gives 0.1 and is quick, 150 gives 0.15 and
    // is not.
    const bool isQuick = next != notes.end() && (next->time - note->time) * note->speed < QuickGap;
    if (IsKatsu(note->type)) {
      note->type = isQuick ? NoteType::Ka : NoteType::Katsu;
    } else if (!isQuick) {
      note->type = NoteType::Don;
    } else if (note->type != NoteType::Ko) {
      // Four close Dons become Do, Ko, Do, Don, and three become Do, Ko, Don.
      note->type = NoteType::Do;
      // The next turn makes this a Don again if the run ends there.
      if (next->type == NoteType::Don) next->type = NoteType::Ko;
    }
  }
}

}  // namespace kelmocore
