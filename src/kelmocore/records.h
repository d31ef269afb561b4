#pragma once

#include <cstdint>

/// The chart and judgement core. This header holds the records and words that cross its boundary.
namespace kelmocore {

enum class NoteType : std::int32_t {
  Border = -1,
  None = 0,
  Don = 1,
  Do = 2,
  Ko = 3,
  Katsu = 4,
  Ka = 5,
  Repeated = 6,
  BigDon = 7,
  BigKatsu = 8,
  BigRepeated = 9,
  Balloon = 10,
  Kusudama = 12,
  Max = 13,
};

enum class NoteState : std::int32_t { Idle, Active, End, Drop };

/// A Miss was struck at a bad time; a Drop was not struck at all.
enum class HitResultTypes : std::int32_t { None = -2, Drop = -1, Perfect = 0, Good = 1, Miss = 2 };

/// The bits of one step's input.
struct InputType {
  static constexpr int StrongDon = 1, StrongKatsu = 2, Don = 16, Katsu = 32;
};

/// The bits of the play options word that the core reads.
struct Option {
  static constexpr int Contrary = 16, Capricious = 64, Random = 128;
};

/// One judgement.
struct HitResultParameter {
  HitResultTypes hitType = HitResultTypes::None;
  NoteType noteType = NoteType::None;
  NoteState status = NoteState::Idle;  ///< The note's state after the judgement.
  std::int32_t addScore = 0;
  std::int32_t addBonusScore = 0;
  std::int32_t rendaCount = 0;  ///< How often the roll or balloon has been struck.
  std::int32_t norma = 0;       ///< Hits that a balloon needs.
  float justTime = 0;

  bool operator==(const HitResultParameter&) const = default;
};

/// The running score.
struct ScoreParameter {
  std::int32_t score = 0;
  std::int32_t combo = 0;
  std::int32_t maxCombo = 0;
  float tamashii = 0;               ///< The soul gauge, 0 to 10000.
  std::int32_t branch = 0;          ///< The route being played: 0 low, 1 middle, 2 high.
  std::int32_t branchPattern = -1;  ///< The last change of route: 0→1, 0→2, 1→0, 1→2, 2→0, 2→1 are 0 to 5.
  bool isGogo = false;

  bool operator==(const ScoreParameter&) const = default;
};

/// A note or bar line on the lane. Positions are in lane widths from the judgement mark.
struct NoteDrawParameter {
  std::int32_t count = 0;  ///< Its index in the chart.
  bool isNote = false;     ///< False for a bar line.
  NoteState state = NoteState::Idle;
  NoteType type = NoteType::None;
  float position = 0;
  float end = 0;
  float justTime = 0;
  float durationTime = 0;
  std::int32_t extraData = 0;  ///< How often the roll or balloon has been struck.
};

/// What is known of a chart before it is played.
struct MusicScoreInfo {
  bool isBranch = false;
  std::uint32_t borderNum = 0;  ///< Bar lines.
  float length = 0;             ///< Milliseconds.
  std::int32_t maxPoint = 0;    ///< The score of an all-Perfect play, without rolls and balloons.
};

static_assert(sizeof(HitResultParameter) == 32 && sizeof(ScoreParameter) == 28);
static_assert(sizeof(NoteDrawParameter) == 36 && sizeof(MusicScoreInfo) == 16);

}  // namespace kelmocore
