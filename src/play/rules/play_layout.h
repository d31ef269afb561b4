#pragma once

#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// The sorting layers of a play, back to front.
struct PlayLayer {
  static constexpr int UnderBG = 10, UpperBG = 11, Dancer = 12, Fever = 13, Chibi = 14;
  static constexpr int Lane = 20, Notes = 21;
  static constexpr int Character = 30, Hud = 31, UI = 32;
  static constexpr int Drums = 40, Result = 50, Frame = 60, Pause = 70, Fade = 80;
};

/// Where the main things of a play lie. Everything is built on one canvas, with the origin in the middle and y up: it
/// is 1136 by 640 (wider screens get side bars), or 960 by 720 on a 4:3 screen.
///
/// The lane is an opaque band across the whole width. The gauge runs along its top, and the score panel fills it left
/// of the judgement mark. Above it, the title and the pause button take the right half's top 70 units.
struct PlayLayout {
  static constexpr float LaneTop = 168;
  static constexpr float LaneBottom = -24;

  static constexpr PlayLayout For(bool is4x3) {
    return is4x3 ? PlayLayout{MelodyPlayUtility::ShortSize, {-236, 66}}
                 : PlayLayout{MelodyPlayUtility::DefaultSize, {-200, 66}};
  }
  static PlayLayout Current() { return For(ApplicationScreenThrottle::Is4x3Screen()); }

  Vec2 size;
  Vec2 judgementMark;
};

/// The drum in a drum picture, which is 320 high and 420, 548 or 656 wide. It is a circle seen from above, cut off by
/// the picture's lower edge; skins keep to it, as the hit masks do.
struct DrumShape {
  static constexpr float Top = 280;  ///< Above the lower edge.

  constexpr float RimRadius() const { return width / 2 - 8; }
  constexpr float FaceRadius() const { return RimRadius() * 0.78f; }
  constexpr float CenterY() const { return Top - RimRadius(); }

  float width;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
