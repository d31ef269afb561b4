#pragma once

#include <algorithm>
#include <concepts>
#include <string_view>

namespace KELMO_APP::Contents::User {

/// Brings every `int` field of a record just read into a range where it can be counted up and summed.
void ClampCounters(auto& record) {
  static constexpr int MaxCount = 100'000'000;
  auto clamp = []<class Field>(std::string_view, Field& field) {
    if constexpr (std::same_as<Field, int>) field = std::clamp(field, 0, MaxCount);
  };
  Fields(clamp, record);
}

}  // namespace KELMO_APP::Contents::User
