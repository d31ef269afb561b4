#pragma once

#include <random>

#include "kelmocore/chart_compiler.h"
#include "kelmocore/core.h"

namespace kelmocore {

constexpr float FrameMs = 1000.0f / 60;

/// One course at 120 beats a minute after an empty bar: its first note is at 2000 ms, and a beat lasts 500.
inline std::vector<std::uint8_t> ChartOf(const std::string& bars) {
  return CompileCharts("tempo 120\nrest 1\ncourse easy\n" + bars).at(0);
}

/// A core that has been set up, and the judgements that it has made.
struct Play : Core {
  explicit Play(const std::vector<std::uint8_t>& chart, int course = 3, int options = 0) {
    CreateCore(course);
    SetCodeData(static_cast<int>(chart.size()), chart.data());
    SetBehavior();
    SetHitResult([this](HitResultParameter result) { results.push_back(result); });
    SetOptions(options, [random = std::mt19937(1)](int) mutable { return static_cast<int>(random() % 10); });
  }

  std::vector<NoteDrawParameter> Notes() const {
    std::vector<NoteDrawParameter> notes(128);
    int size = 0;
    GetNoteArray(notes.data(), &size, 128);
    notes.resize(size);
    std::erase_if(notes, [](const NoteDrawParameter& note) { return !note.isNote; });
    return notes;
  }

  /// Plays to the end at 60 Hz, at the pace of the game's automatic drummer.
  void PlayAutomatically() {
    int rest = 0;
    for (int frame = 0;; ++frame) {
      const float time = static_cast<float>(frame) * FrameMs;
      const NoteType type = CheckNextNote(time);
      int input = IsKatsu(type) ? InputType::Katsu : InputType::Don;
      if (IsBig(type) || type == NoteType::BigRepeated) input /= InputType::Don / InputType::StrongDon;
      if (type == NoteType::None || (IsLong(type) && rest > 0)) input = 0;
      rest = !IsLong(type) ? 0 : rest > 0 ? rest - 1 : IsRoll(type) ? 4 : 1;
      if (UpdateCore(input, time)) return;
    }
  }

  std::vector<HitResultParameter> results;
};

}  // namespace kelmocore
