#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vimlo {

/// A mistake in an animation source. The message begins "line N: ".
class CompileError : public std::runtime_error {
 public:
  CompileError(int line, std::string_view message);

  int line;
};

struct CompiledAnimation {
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> pictures;  ///< Their names, by texture id.
};

/// Compiles an `.anim` file; see docs/animations.md.
CompiledAnimation CompileAnimation(std::string_view source);

}  // namespace vimlo
