#pragma once

#include <functional>
#include <span>

#include "kelmocore/chart.h"

namespace kelmocore {

/// Gives 0 to 9. Its argument is 0 outside forks and 1 to 3 on a fork's routes, so that it can replay one sequence.
using RandomSource = std::function<int(int branchType)>;

/// Swaps face and rim notes as the Contrary, Capricious and Random options ask.
void SwapNotes(std::span<Note> notes, int options, const RandomSource& random);

/// Gives the notes of quick runs their short syllables: Do, Ko and Ka.
void ChooseSyllables(std::span<Note> notes);

}  // namespace kelmocore
