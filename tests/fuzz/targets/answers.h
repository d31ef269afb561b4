#pragma once

#include <string_view>

namespace fuzz {

/// Reads the text as that endpoint's answer, and hands it to whatever the game builds from it. False when it is
/// unreadable, or there is no such endpoint.
bool TakeAnswer(std::string_view endpoint, std::string_view text);

}  // namespace fuzz
