#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// A reading's place in the order of a Japanese dictionary, the same in every locale: `KanaOrder(a) < KanaOrder(b)`.
///
/// Katakana sort with hiragana and "ー" as the vowel that it lengthens. Voicing, then small kana, only break ties. An
/// empty reading comes last. Make one for each song before sorting, rather than one for each comparison.
class KanaOrder {
 public:
  explicit KanaOrder(std::string_view reading);

  auto operator<=>(const KanaOrder&) const = default;

 private:
  bool _isMissing;
  std::u32string _sounds;
  std::string _voicing;
  std::string _forms;
};

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
