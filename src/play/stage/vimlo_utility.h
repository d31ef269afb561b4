#pragma once

#include <span>

#include "play/rules/play_layout.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// What the parts of the animated stage are, and which of them a performance level shows.
struct VimloUtility {
  enum class PartType { Dancer, Chibi, UnderBackGround, UpperBackGround, Fever, Kelmo, Result, Max };
  template <class T>
  using ByPart = std::array<T, static_cast<std::size_t>(PartType::Max)>;

  struct VimloFlag {
    static constexpr std::uint32_t SongTempoAsync = 1;  ///< Keeps its own speed.
    static constexpr std::uint32_t EventNone = 2;       ///< Takes no notice of the gauge.
    static constexpr std::uint32_t Size4Inch = 4;       ///< Laid out 1136 wide rather than 960.
    static constexpr std::uint32_t Left = 8;
  };

  struct Part {
    std::string_view name;
    int layer;
    bool isBottom;  ///< Its y counts down from the canvas's middle rather than from its top.
    std::string_view defaultName;
    int defaultCount;
  };

  static constexpr ByPart<Part> Parts{{
      {"dancer", PlayLayer::Dancer, true, "dance_kelmo_", 3},
      {"chibi", PlayLayer::Chibi, false, "chibi_kelmo_", 14},
      {"bg", PlayLayer::UnderBG, true, "dance_bg_kelmo_", 2},
      {"donbg", PlayLayer::UpperBG, false, "donbg_kelmo_", 6},
      {"fever", PlayLayer::Fever, true, "fever_kelmo_", 4},
      {"kelmo", PlayLayer::Drums, true, "", 0},
      {"result", PlayLayer::Result, false, "", 0},
  }};

  static constexpr std::string_view ClearResultLabel = "success";
  static constexpr std::string_view FailedResultLabel = "fail";
  static constexpr std::string_view FullComboResultLabel = "fullcombo";

  static constexpr std::size_t Index(PartType type) { return static_cast<std::size_t>(type); }
  static constexpr const Part& Of(PartType type) { return Parts.at(Index(type)); }

  /// The parts that a level shows, in the order of their updates.
  static std::span<const PartType> CutPerformance(PerformanceLevel level) {
    using enum PartType;
    static constexpr std::array Order{UnderBackGround, UpperBackGround, Dancer, Chibi, Fever};
    if (level == PerformanceLevel::High) return Order;
    return std::span(Order).last(level == PerformanceLevel::Medium ? 3 : 0);
  }

  static bool IsShowVimloPart(PerformanceLevel level, PartType type) {
    return std::ranges::count(CutPerformance(level), type) > 0;
  }
};

}  // namespace KELMO_APP::Scene::MelodyPlay
