#pragma once

#include "kelmocore/chart.h"

namespace KELMO_APP::Scene::MelodyPlay::Note {

/// The kinds and states of notes, and the geometry of the lane.
struct NoteUtility {
  using NoteType = kelmocore::NoteType;
  using NoteState = kelmocore::NoteState;
  enum class NoteBehavior { None = -1, Normal, Repeated, Balloon, Border };

  static constexpr float HitPosition = -334;
  static constexpr float WidthSize = 860;

  /// Where a position of the core's (0 at the judgement mark, 1 a lane width further) lies in the lane.
  static constexpr float ToLaneX(float position) { return position * WidthSize + HitPosition; }

  static constexpr NoteBehavior TypeToBehavior(NoteType type) {
    if (kelmocore::IsNormal(type)) return NoteBehavior::Normal;
    if (kelmocore::IsRoll(type)) return NoteBehavior::Repeated;
    if (kelmocore::IsBalloon(type)) return NoteBehavior::Balloon;
    return type == NoteType::Border ? NoteBehavior::Border : NoteBehavior::None;
  }
};

}  // namespace KELMO_APP::Scene::MelodyPlay::Note
