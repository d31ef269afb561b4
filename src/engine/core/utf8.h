#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Removes the first character from a text that is not empty. A byte that is not valid UTF-8 reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The bytes of each character of a UTF-8 text.
std::vector<std::string_view> SplitCharacters(std::string_view text);

}  // namespace engine
