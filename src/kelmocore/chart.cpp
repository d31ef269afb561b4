/*
 * Converts charts to and from a flat byte form: a header with the counts, then the passages, forks
 * and notes as raw records. Take cuts each table off the front of the remaining bytes, in the
 * order in which Encode writes them. Both directions run the same Validate and throw a FormatError
 * on a chart that breaks its rules.
 */
#include "kelmocore/chart.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

namespace kelmocore {
namespace {

static_assert(std::endian::native == std::endian::little, "Charts are stored as they lie in memory.");

constexpr std::array Magic{'K', 'C', 'H', '1'};
constexpr float MaxTimeMs = 3'600'000;

// This is the stored layout, 20 bytes, so a changed field or order makes existing charts
// unreadable.
struct Header {
  std::array<char, 4> magic;
  float length;
  std::uint32_t passages, forks, notes;
};

void Require(bool condition, const char* fault) {
  if (!condition) throw FormatError(std::string("Malformed chart: ") + fault);
}

/// False for a NaN, too.
bool Within(float value, float low, float high) { return value >= low && value <= high; }

template <class Record>
std::vector<Record> Take(std::span<const std::uint8_t>& bytes, std::size_t count) {
  // Dividing avoids the overflow that count * sizeof(Record) could have, and the check comes
  // before a false count can cause a huge allocation.
  Require(count <= bytes.size() / sizeof(Record), "it is cut short");
  std::vector<Record> records(count);
  // Copying works at any alignment of the input. An empty table is skipped, as its pointers may be
  // null.
  if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
  // The span is a reference, so the caller's view moves on to the next table.
  bytes = bytes.subspan(count * sizeof(Record));
  return records;
}

void Validate(const Note& note, const Chart& chart) {
  Require(IsNormal(note.type) || IsLong(note.type) || note.type == NoteType::Border, "unknown note type");
  Require(Within(note.time, 0, chart.length), "a note lies outside the chart");
  // Notes that are not long must have a duration of exactly 0.
  Require(Within(note.duration, 0, IsLong(note.type) ? chart.length : 0), "bad note length");
  Require(Within(note.speed, 1e-7f, 1), "bad scroll speed");
  Require(IsBalloon(note.type) ? note.norma > 0 : note.norma == 0, "bad balloon count");
  Require(note.route >= 0 && note.route < RouteCount, "unknown route");
  if (note.fork == NoFork) return;
  // Has to pass before the next line uses the fork as an index.
  Require(note.fork >= 0 && note.fork < std::ssize(chart.forks), "unknown fork");
  Require(chart.forks[note.fork].time + MinForkNoticeMs <= note.time, "a fork is settled too late");
}

void Validate(const Chart& chart) {
  Require(Within(chart.length, 0, MaxTimeMs), "bad length");
  Require(!chart.passages.empty(), "it has no tempo");
  for (const Passage& passage : chart.passages) {
    Require(Within(passage.time, 0, chart.length) && Within(passage.tempo, 1, 1000), "bad tempo");
  }
  // A fork may lie before 0, since a note at 0 needs its fork at least MinForkNoticeMs earlier.
  for (const Fork& fork : chart.forks) Require(Within(fork.time, -MaxTimeMs, chart.length), "bad fork");
  for (const Note& note : chart.notes) Validate(note, chart);
  // Equal times are allowed.
  Require(std::ranges::is_sorted(chart.passages, {}, &Passage::time) &&
              std::ranges::is_sorted(chart.forks, {}, &Fork::time) &&
              std::ranges::is_sorted(chart.notes, {}, &Note::time),
          "it is out of order");
}

}  // namespace

Chart Chart::Decode(std::span<const std::uint8_t> bytes) {
  const Header header = Take<Header>(bytes, 1).front();
  Require(header.magic == Magic, "unknown format");
  // Braces evaluate their items from left to right, which the calls need because each one advances
  // bytes.
  Chart chart{header.length, Take<Passage>(bytes, header.passages), Take<Fork>(bytes, header.forks),
              Take<Note>(bytes, header.notes)};
  Require(bytes.empty(), "bytes follow its end");
  Validate(chart);
  return chart;
}

std::vector<std::uint8_t> Chart::Encode() const {
  // Checked before writing, so a chart that Decode would reject is not written out.
  Validate(*this);
  const auto count = [](const auto& list) { return static_cast<std::uint32_t>(list.size()); };
  const Header header{Magic, length, count(passages), count(forks), count(notes)};
  std::vector<std::uint8_t> bytes;
  for (const auto table : {std::as_bytes(std::span<const Header>(&header, 1)), std::as_bytes(std::span(passages)),
                           std::as_bytes(std::span(forks)), std::as_bytes(std::span(notes))}) {
    for (const std::byte byte : table) bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  return bytes;
}

}  // namespace kelmocore
