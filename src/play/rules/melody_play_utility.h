#pragma once

#include "content/song/kelmo_core_common_constant.h"
#include "framework/environment/application_screen.h"
#include "play/rules/note_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {

// The parts of a play all see each other.
namespace Core {}
namespace Pause {}
namespace UI {}
using namespace Core;
using namespace Note;
using namespace Pause;
using namespace UI;

using kelmocore::HitResultParameter;
using kelmocore::HitResultTypes;
using kelmocore::MusicScoreInfo;
using kelmocore::NoteDrawParameter;
using kelmocore::NoteState;
using kelmocore::NoteType;
using kelmocore::ScoreParameter;
using NoteBehavior = NoteUtility::NoteBehavior;

/// The constants and small rules that all parts of a play share.
struct MelodyPlayUtility {
  using HitResultTypes = kelmocore::HitResultTypes;
  using InputType = kelmocore::InputType;
  /// The bits that say where the drum was struck.
  struct InputPoint {
    static constexpr int LeftDon = 1, RightDon = 2, LeftKatsu = 4, RightKatsu = 8;
    static constexpr int Dons = LeftDon | RightDon, Katsus = LeftKatsu | RightKatsu;
  };
  enum class CourseType { Easy, Normal, Hard, Maniac, Max };
  enum class PerformanceLevel { High, Medium, Low };
  enum class EffectType { Line, Note, Course };

  static constexpr float FrameToTimer = 1000;
  static constexpr float DefaultTempo = 89;
  static constexpr int EffectTime = 8;  ///< In frames.
  static constexpr float MeterMax = KelmoCoreCommonConstant::MeterMax;
  static constexpr int MaxComboCount = 1400;
  /// The gauge that clears a song, by difficulty.
  static constexpr auto MeterLimits = KelmoCoreCommonConstant::MeterLimits;
  static constexpr std::array DifficultyName{"かんたん", "ふつう", "むずかしい", "おに", "おに（裏）"};
  static constexpr Vec2 DefaultSize{1136, 640};
  static constexpr Vec2 ShortSize{960, 640};
  /// Where idle pooled sprites wait.
  static constexpr Vec2 OverPosition{-4000, -4000};
  /// By level, then by type.
  static constexpr std::array<std::array<bool, 3>, 3> IsShowEffects{
      {{true, true, true}, {false, false, true}, {false, false, false}}};

  /// From `InputPoint` bits to `InputType` bits: both hands at once make a strong hit.
  static constexpr int ConvertInputType(int point) {
    const auto convert = [point](int both, int single, int strong) {
      return (point & both) == both ? strong : (point & both) != 0 ? single : 0;
    };
    return convert(InputPoint::Dons, InputType::Don, InputType::StrongDon) |
           convert(InputPoint::Katsus, InputType::Katsu, InputType::StrongKatsu);
  }

  static constexpr bool CheckShowComboCount(int combo) {
    return combo >= 10 && combo <= MaxComboCount && combo % 10 == 0;
  }

  /// The index of the voice that calls this combo, or -1.
  static constexpr int CheckComboSoundEffect(int combo) {
    return combo == 50 || (combo >= 100 && combo <= MaxComboCount && combo % 100 == 0) ? combo / 100 : -1;
  }

  static constexpr bool IsShowEffect(PerformanceLevel level, EffectType type) {
    return IsShowEffects.at(static_cast<std::size_t>(level)).at(static_cast<std::size_t>(type));
  }

  static float GetKelmoScale(bool isDouble) {
    if (!ApplicationScreenThrottle::Is4x3Screen()) return isDouble ? 0.85f : 1;
    if (isDouble) return 0.92f;
    return ApplicationScreenThrottle::ScreenRatio() <= 1.5f ? 1.2f : 1.07f;
  }

  /// A timing offset in steps, as the player sees it: "+05", "-12".
  static std::string TimingText(int steps) { return fmt::format("{:+03}", steps); }

  /// How much taller than the design a canvas of the design's width is.
  static int GetSpace() {
    const Vec2 screen = ApplicationScreenThrottle::ScreenSize();
    return std::max(0, static_cast<int>(DefaultSize.x * screen.y / screen.x - DefaultSize.y));
  }
};

using InputPoint = MelodyPlayUtility::InputPoint;
using PerformanceLevel = MelodyPlayUtility::PerformanceLevel;

}  // namespace KELMO_APP::Scene::MelodyPlay
