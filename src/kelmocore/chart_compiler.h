#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelmocore {

/// A mistake in a chart source. The message begins "line N: ".
struct CompileError : std::runtime_error {
  CompileError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}

  int line;
};

/// Compiles a song's `.chart` file (see docs/charts.md) into the bytes of each course, easiest first.
/// `Chart::Decode` reads them back, for whoever needs a course's tempo, length or forks.
std::vector<std::vector<std::uint8_t>> CompileCharts(std::string_view source);

}  // namespace kelmocore
