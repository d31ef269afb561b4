/*
 * Reads UTF-8 from the front of a view, either decoding and consuming one character or cutting the
 * whole text into views of its bytes, which are not checked for validity.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<std::uint8_t>(text.front());
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'\uFFFD';

  // For a lead of 0xE3 the length is 3, and 0x7F >> 3 leaves its low 4 bits.
  char32_t character = lead & 0x7F >> length;
  for (std::size_t i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, so the next call starts with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return U'\uFFFD';
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  // Overlong forms fall to the first test: C0 80 gives 0, below 0x80.
  return character < Smallest[length] || character > 0x10FFFF || isSurrogate ? U'\uFFFD' : character;
}

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    // Starting one byte on guarantees progress, even at a stray continuation byte.
    characters.emplace_back(text.begin(), std::find_if_not(text.begin() + 1, text.end(), isContinuation));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

}  // namespace engine
