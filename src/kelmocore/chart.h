#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "kelmocore/records.h"

namespace kelmocore {

/// The bytes are not a chart.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int RouteCount = 3;
constexpr int NoFork = -1;

/// A fork is settled at least this long before its first note, which is longer than any judgement window.
constexpr float MinForkNoticeMs = 150;

constexpr bool IsRoll(NoteType type) { return type == NoteType::Repeated || type == NoteType::BigRepeated; }
constexpr bool IsBalloon(NoteType type) { return type == NoteType::Balloon || type == NoteType::Kusudama; }
constexpr bool IsLong(NoteType type) { return IsRoll(type) || IsBalloon(type); }
constexpr bool IsBig(NoteType type) { return type == NoteType::BigDon || type == NoteType::BigKatsu; }
constexpr bool IsDon(NoteType type) {
  return type == NoteType::Don || type == NoteType::Do || type == NoteType::Ko || type == NoteType::BigDon;
}
constexpr bool IsKatsu(NoteType type) {
  return type == NoteType::Katsu || type == NoteType::Ka || type == NoteType::BigKatsu;
}
constexpr bool IsNormal(NoteType type) { return IsDon(type) || IsKatsu(type); }

/// A note or a bar line. Times are milliseconds from the start of the music.
struct Note {
  NoteType type = NoteType::None;
  float time = 0;
  float duration = 0;
  float speed = 0;  ///< Lane widths a millisecond.
  std::int32_t norma = 0;
  std::int32_t fork = NoFork;
  std::int32_t route = 0;
};

/// The tempo and mood from a time on.
struct Passage {
  float time = 0;
  float tempo = 0;
  std::int32_t isGogo = 0;

  bool operator==(const Passage&) const = default;
};

/// A three-way branch, chosen at `time` by the accuracy (percent) since the fork before.
struct Fork {
  float time = 0;
  std::int32_t middleAccuracy = 0;
  std::int32_t highAccuracy = 0;
};

/// One course of one song. Every list is in order of time; the routes of a fork are interleaved.
struct Chart {
  float length = 0;
  std::vector<Passage> passages;
  std::vector<Fork> forks;
  std::vector<Note> notes;

  /// Throws FormatError unless the bytes are a whole, sound chart.
  static Chart Decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> Encode() const;
};

}  // namespace kelmocore
