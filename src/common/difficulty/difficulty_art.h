#pragma once

#include "data/song/melody_kinds.h"
#include "framework/namespaces.h"

namespace KELMO_APP::UI {

/// How far the player has got on a course.
enum class Crown { NoClear, Clear, FullCombo };

constexpr Crown CrownFor(bool isClear, bool isFullCombo) {
  return isFullCombo ? Crown::FullCombo : isClear ? Crown::Clear : Crown::NoClear;
}

/// The symbols, colours and crowns by which every screen shows a course. An unknown course is a range error.
struct DifficultyArt {
  /// 80 units square: a pinwheel, a water balloon, a lantern, a firework and a thunderbolt.
  static Sprite Symbol(MelodyDifficulty difficulty);
  /// The course's own colour. Ink and outlined type both read well on it.
  static Color Accent(MelodyDifficulty difficulty);
  /// A pale shade of it, for the surface under a symbol.
  static Color Tint(MelodyDifficulty difficulty);
  /// Gives a label the course's name, in the dark colour that tells the two hardest apart.
  static Text& ShowName(Text& label, MelodyDifficulty difficulty);

  /// 64 units square: a dotted outline, silver or gold.
  static Sprite CrownSprite(Crown crown);
  /// 28 units square and white, to be tinted.
  static Sprite Star();
  /// Marks a chart that forks.
  static Sprite Branch();
};

}  // namespace KELMO_APP::UI
